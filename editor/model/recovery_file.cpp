#include "editor/model/recovery_file.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <charconv>
#include <system_error>

#include "base/errors.h"
#include "base/file_io.h"
#include "palette/color_set_line.h"

namespace tintfolio {
namespace {

constexpr std::string_view kHeader = "Tintfolio recovery 1";
constexpr int kHeaderLines = 4;

Error Damaged(const char* part) {
  return Error(QCoreApplication::translate("tintfolio::RecoveryStore",
                                           "前回の作業の記録が壊れています (%1)。")
                   .arg(QLatin1String(part))
                   .toStdString());
}

// The next line of `rest` without its LF; raises when there is none.
std::string_view TakeLine(std::string_view& rest, const char* part) {
  const std::size_t end = rest.find('\n');
  if (end == std::string_view::npos) throw Damaged(part);
  const std::string_view line = rest.substr(0, end);
  rest.remove_prefix(end + 1);
  return line;
}

int SlotFrom(std::string_view line) {
  int slot = -1;
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), slot);
  if (error != std::errc() || end != line.data() + line.size() || slot < 0 || slot >= kSlotCount) {
    throw Damaged("slot");
  }
  return slot;
}

ToneParams ParamsFrom(std::string_view line) {
  try {
    return ParseColorSet(line).params;
  } catch (const ConversionError&) {
    throw Damaged("parameters");
  }
}

}  // namespace

std::string WriteRecovery(const Recovery& recovery) {
  std::string bytes(kHeader);
  bytes += '\n';
  bytes += recovery.fileName.toUtf8().toPercentEncoding().toStdString() + '\n';
  bytes += std::to_string(recovery.currentSlot) + '\n';
  bytes += FormatColorSet({0, 0, 0, recovery.params, {}}) + '\n';
  return bytes + WritePaletteFile(recovery.palette);
}

Recovery ReadRecovery(std::string_view bytes) {
  std::string_view rest = bytes;
  if (TakeLine(rest, "header") != kHeader) throw Damaged("header");
  Recovery recovery;
  const std::string_view name = TakeLine(rest, "file name");
  recovery.fileName =
      QString::fromUtf8(QByteArray::fromPercentEncoding(QByteArray(name.data(), name.size())));
  recovery.currentSlot = SlotFrom(TakeLine(rest, "slot"));
  recovery.params = ParamsFrom(TakeLine(rest, "parameters"));
  try {
    recovery.palette = ReadPaletteFile(rest);
  } catch (const Error&) {
    throw Damaged("palette");
  }
  return recovery;
}

// In ~/.local/share/Tintfolio: the application data folder would add the organisation's name,
// a second "Tintfolio", and the recovery of earlier versions would not be found.
RecoveryStore::RecoveryStore()
    : path_(
          QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                            u'/' + QCoreApplication::applicationName())
              .toStdString() +
          "/recovery.tfr") {}

bool RecoveryStore::exists() const {
  std::error_code error;
  return std::filesystem::is_regular_file(path_, error);
}

void RecoveryStore::Save(const Recovery& recovery) const {
  std::error_code error;
  std::filesystem::create_directories(path_.parent_path(), error);
  ReplaceFile(path_, WriteRecovery(recovery));
}

Recovery RecoveryStore::Load() const {
  const std::string bytes = ReadWholeFile(path_);
  try {
    return ReadRecovery(bytes);
  } catch (const Error&) {
    std::error_code error;
    std::filesystem::rename(path_, std::filesystem::path(path_).replace_extension(".damaged"),
                            error);
    throw;
  }
}

void RecoveryStore::Remove() const {
  std::error_code error;
  std::filesystem::remove(path_, error);
}

}  // namespace tintfolio
