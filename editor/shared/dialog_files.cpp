#include "editor/shared/dialog_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <initializer_list>
#include <string>

#include "editor/platform/settings.h"
#include "export/utf8_text.h"

namespace tintfolio {
namespace {

constexpr char16_t kFirstEscapedByte = 0xDC80;
constexpr char16_t kLastEscapedByte = 0xDCFF;

bool IsEscapedByte(const QString& text, qsizetype i) {
  const char16_t unit = text[i].unicode();
  return unit >= kFirstEscapedByte && unit <= kLastEscapedByte &&
         !(i > 0 && text[i - 1].isHighSurrogate());
}

// The folder a dialog remembers; Save As shares Open's.
const Setting<QString>& FolderSetting(FileDialog dialog) {
  switch (dialog) {
    case FileDialog::kImport:
      return settings::kImportFolder;
    case FileDialog::kPicture:
      return settings::kPictureFolder;
    case FileDialog::kOpen:
    case FileDialog::kSave:
      break;
  }
  return settings::kOpenFolder;
}

QString RememberedFolder(FileDialog dialog) { return Read(FolderSetting(dialog)); }

QString FolderOf(const QString& file) {
  return file.isEmpty() ? QString() : QFileInfo(file).absolutePath();
}

bool IsFolder(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

QString FirstExistingFolder(std::initializer_list<QString> candidates) {
  for (const QString& candidate : candidates) {
    if (IsFolder(candidate)) return QFileInfo(candidate).absoluteFilePath();
  }
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  return IsFolder(pictures) ? pictures : QDir::homePath();
}

}  // namespace

std::filesystem::path LocalPath(const QString& path) {
  std::string bytes;
  qsizetype runStart = 0;
  for (qsizetype i = 0; i <= path.size(); ++i) {
    if (i < path.size() && !IsEscapedByte(path, i)) continue;
    bytes += QFile::encodeName(path.mid(runStart, i - runStart)).toStdString();
    if (i < path.size()) bytes += static_cast<char>(path[i].unicode() - 0xDC00);
    runStart = i + 1;
  }
  return bytes;
}

QString PathText(std::string_view bytes) {
  QString text;
  while (!bytes.empty()) {
    const std::size_t length = Utf8SequenceLength(bytes);
    if (length == 0) {
      text += QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(bytes.front())));
      bytes.remove_prefix(1);
    } else {
      text += QString::fromUtf8(bytes.data(), static_cast<qsizetype>(length));
      bytes.remove_prefix(length);
    }
  }
  return text;
}

QString DialogStartFolder(FileDialog dialog, const QString& paletteFile) {
  const QString own = FolderOf(paletteFile);
  if (dialog == FileDialog::kSave) return FirstExistingFolder({own, RememberedFolder(dialog)});
  return FirstExistingFolder({RememberedFolder(dialog), own});
}

QString InFolder(const QString& folder, const QString& name) {
  return name.isEmpty() ? folder : QDir(folder).filePath(name);
}

void RememberDialogFolderOf(FileDialog dialog, const QString& chosenPath) {
  Write(FolderSetting(dialog), FolderOf(chosenPath));
}

}  // namespace tintfolio
