#include "editor/model/recovery_file.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <algorithm>
#include <atomic>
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

ColorSet EditedSetFrom(std::string_view line) {
  try {
    return ParseColorSet(line);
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
  bytes += FormatColorSet({0, 0, 0, recovery.params, {}, recovery.lightness}) + '\n';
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
  const ColorSet edited = EditedSetFrom(TakeLine(rest, "parameters"));
  recovery.params = edited.params;
  recovery.lightness = edited.lightness;
  try {
    recovery.palette = ReadPaletteFile(rest);
  } catch (const Error&) {
    throw Damaged("palette");
  }
  return recovery;
}

std::optional<QDateTime> WrittenSince(const QString& fileName, const QDateTime& keptAt) {
  if (fileName.isEmpty()) return std::nullopt;
  const QFileInfo file(fileName);
  if (!file.exists() || file.lastModified() <= keptAt) return std::nullopt;
  return file.lastModified();
}

QString RecoveryTimeText(const QDateTime& time) {
  const bool today = time.date() == QDate::currentDate();
  return time.toString(today ? QStringLiteral("HH:mm") : QStringLiteral("yyyy-MM-dd HH:mm"));
}

namespace {

constexpr std::string_view kExtension = ".tfr";

// In ~/.local/share/Tintfolio: the application data folder would add the organisation's name,
// a second "Tintfolio", and the recovery of earlier versions would not be found.
std::filesystem::path Folder() {
  return QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           u'/' + QCoreApplication::applicationName())
      .toStdString();
}

// Unique among the windows of all processes: two windows of one process may start within the
// same millisecond.
std::filesystem::path OwnName() {
  static std::atomic<int> windows = 0;
  return "recovery-" + std::to_string(QCoreApplication::applicationPid()) + '-' +
         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmsszzz")).toStdString() +
         '-' + std::to_string(windows++) + std::string(kExtension);
}

// Held by a running window until it ends; a process that died leaves a stale lock, taken over.
std::unique_ptr<QLockFile> Lock(const std::filesystem::path& recovery) {
  auto lock = std::make_unique<QLockFile>(QFile::decodeName(recovery.c_str()) + ".lock");
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) return nullptr;
  return lock;
}

// A lock beside no recovery is left by a window that was killed after its recovery went (saved,
// restored or moved aside as damaged); taking it over and letting go removes it.
void RemoveStaleLock(const std::filesystem::path& path) {
  if (path.extension() != ".lock") return;
  const std::filesystem::path recovery = std::filesystem::path(path).replace_extension();
  std::error_code error;
  if (recovery.extension() != kExtension || std::filesystem::exists(recovery, error)) return;
  Lock(recovery);
}

}  // namespace

RecoveryStore::RecoveryStore() : path_(Folder() / OwnName()) {
  std::error_code error;
  std::filesystem::create_directories(path_.parent_path(), error);
  if (auto lock = Lock(path_)) locks_.push_back(std::move(lock));
}

RecoveryStore::~RecoveryStore() = default;

bool RecoveryStore::exists() const {
  std::error_code error;
  return std::filesystem::is_regular_file(std::filesystem::symlink_status(path_, error));
}

void RecoveryStore::Save(const Recovery& recovery) const {
  std::error_code error;
  std::filesystem::create_directories(path_.parent_path(), error);
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(path_, error))) {
    std::filesystem::remove(path_, error);
  }
  ReplaceFile(path_, WriteRecovery(recovery));
}

void RecoveryStore::Remove() const {
  std::error_code error;
  std::filesystem::remove(path_, error);
}

std::vector<LeftRecovery> RecoveryStore::TakeLeftOnes() {
  std::vector<LeftRecovery> left;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(Folder(), error)) {
    const std::filesystem::path& path = entry.path();
    std::error_code ignored;
    RemoveStaleLock(path);
    if (path.extension() != kExtension || path == path_ || !entry.is_regular_file(ignored))
      continue;
    std::unique_ptr<QLockFile> lock = Lock(path);
    if (lock == nullptr) continue;
    locks_.push_back(std::move(lock));
    left.push_back({path, QFileInfo(QFile::decodeName(path.c_str())).lastModified()});
  }
  std::sort(left.begin(), left.end(),
            [](const LeftRecovery& a, const LeftRecovery& b) { return a.written > b.written; });
  return left;
}

Recovery RecoveryStore::Load(const std::filesystem::path& path) {
  const std::string bytes = ReadWholeFile(path);
  try {
    return ReadRecovery(bytes);
  } catch (const Error&) {
    std::error_code error;
    std::filesystem::rename(path, DamagedPath(path), error);
    throw;
  }
}

std::filesystem::path RecoveryStore::DamagedPath(const std::filesystem::path& path) {
  return std::filesystem::path(path).replace_extension(".damaged");
}

void RecoveryStore::Drop(const std::filesystem::path& left) {
  std::error_code error;
  std::filesystem::remove(left, error);
  Release(left);
}

void RecoveryStore::Release(const std::filesystem::path& left) {
  const QString lockName = QFile::decodeName(left.c_str()) + ".lock";
  std::erase_if(locks_, [&lockName](const std::unique_ptr<QLockFile>& lock) {
    return lock->fileName() == lockName;
  });
}

}  // namespace tintfolio
