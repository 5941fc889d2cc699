#include "editor/commands/export_memory.h"

#include <QByteArray>
#include <QFileInfo>
#include <QSettings>
#include <vector>

#include "editor/platform/settings.h"
#include "editor/shared/dialog_files.h"

namespace tintfolio {
namespace {

// The settings keep the palettes exported most recently; older ones are forgotten.
constexpr std::size_t kMostPalettes = 100;

struct LastExport {
  QString palette;  // as stored: see Stored
  QString target;
};

// A path as the settings keep it: its bytes percent-encoded, so that a name in any encoding
// comes back byte for byte.
QString Stored(const QString& path) {
  const std::string bytes = LocalPath(path).string();
  return QString::fromLatin1(
      QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toPercentEncoding("/"));
}

QString Restored(const QString& stored) {
  return PathText(QByteArray::fromPercentEncoding(stored.toLatin1()).toStdString());
}

QString StoredPalette(const QString& paletteFile) {
  return Stored(QFileInfo(paletteFile).absoluteFilePath());
}

std::vector<LastExport> ReadExports() {
  QSettings settings;
  std::vector<LastExport> exports;
  const int count = settings.beginReadArray(QLatin1String(settings::kLastExports.array));
  for (int i = 0; i < count; ++i) {
    settings.setArrayIndex(i);
    exports.push_back({settings.value(QLatin1String(settings::kLastExports.palette)).toString(),
                       settings.value(QLatin1String(settings::kLastExports.target)).toString()});
  }
  settings.endArray();
  return exports;
}

void WriteExports(const std::vector<LastExport>& exports) {
  QSettings settings;
  settings.remove(QLatin1String(settings::kLastExports.array));
  settings.beginWriteArray(QLatin1String(settings::kLastExports.array));
  for (std::size_t i = 0; i < exports.size() && i < kMostPalettes; ++i) {
    settings.setArrayIndex(static_cast<int>(i));
    settings.setValue(QLatin1String(settings::kLastExports.palette), exports[i].palette);
    settings.setValue(QLatin1String(settings::kLastExports.target), exports[i].target);
  }
  settings.endArray();
}

}  // namespace

QString ExportMemory::TargetOf(const QString& paletteFile) const {
  if (paletteFile.isEmpty()) return untitledTarget_;
  const QString palette = StoredPalette(paletteFile);
  for (const LastExport& last : ReadExports()) {
    if (last.palette == palette) return Restored(last.target);
  }
  return {};
}

// The newest first, each palette once.
void ExportMemory::Remember(const QString& paletteFile, const QString& target) {
  if (paletteFile.isEmpty()) {
    untitledTarget_ = target;
    return;
  }
  const QString palette = StoredPalette(paletteFile);
  std::vector<LastExport> exports = {{palette, Stored(target)}};
  for (LastExport& last : ReadExports()) {
    if (last.palette != palette) exports.push_back(std::move(last));
  }
  WriteExports(exports);
}

void ExportMemory::FollowSave(const QString& previous, const QString& saved) {
  const QString target = TargetOf(previous);
  if (target.isEmpty() || !TargetOf(saved).isEmpty()) return;
  Remember(saved, target);
}

}  // namespace tintfolio
