#include "base/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <random>
#include <system_error>
#include <utility>

#include "base/errors.h"
#include "base/message_language.h"

namespace tintfolio {
namespace {

CannotOpenError CannotOpen(const std::filesystem::path& path, const std::string& reason) {
  return CannotOpenError(Localized("ファイル " + FullPath(path) + " は開けません。 " + reason + " ",
                                   "Cannot open the file " + FullPath(path) + ": " + reason));
}

CannotOpenError TooLargeToRead(const std::filesystem::path& path, std::uintmax_t size) {
  const std::string bytes = std::to_string(size);
  const std::string largest = std::to_string(kLargestReadableFile);
  return CannotOpen(
      path,
      Localized("大きすぎます（" + bytes + " バイト。読めるのは " + largest + " バイトまでです）",
                "Too large (" + bytes + " bytes; at most " + largest + " bytes can be read)"));
}

CannotCreateError CannotCreate(const std::filesystem::path& path, int errorNumber) {
  const std::string reason = SystemReason(errorNumber);
  return CannotCreateError(
      Localized("ファイル \"" + FullPath(path) + "\" を作成できません。" + reason,
                "Cannot create the file \"" + FullPath(path) + "\": " + reason));
}

// Closes the descriptor on every way out of a scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  Descriptor& operator=(Descriptor&&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// Calls `attempt` with fresh names beside the target until one is not taken; returns the
// last error number, 0 on success.
template <typename Attempt>
int WithUnusedName(const std::filesystem::path& target, std::filesystem::path& name,
                   Attempt attempt) {
  constexpr int kNameAttempts = 100;
  std::random_device random;
  int error = EEXIST;
  for (int i = 0; i < kNameAttempts && error == EEXIST; ++i) {
    name = target.parent_path() / (".tintfolio-save-" + std::to_string(random()));
    error = attempt(name);
  }
  return error;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
  return file.parent_path().empty() ? "." : file.parent_path();
}

// The file that receives the new content. Where the file system allows it, it has no name
// until it is complete (O_TMPFILE), so a process killed while writing leaves nothing behind;
// elsewhere it is created under a name nobody else uses. A name it was given is removed again
// unless the file took the target's place.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::filesystem::path& target) {
    // 0666 lets the umask and the folder's default permissions decide, as for any new file.
    fd_ = ::open(FolderOf(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd_ >= 0) return;
    createError_ = WithUnusedName(target, path_, [this](const std::filesystem::path& name) {
      fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      return fd_ >= 0 ? 0 : errno;
    });
    named_ = createError_ == 0;
  }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (named_ && !renamed_) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int createError() const { return createError_; }
  int fd() const { return fd_; }

  // Links an unnamed file into the folder under a fresh name, which the rename then moves over
  // the target: no call puts an unnamed file in place of an existing one directly.
  int GiveName(const std::filesystem::path& target) {
    if (named_) return 0;
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    const int error = WithUnusedName(target, path_, [&self](const std::filesystem::path& name) {
      return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0
                 ? 0
                 : errno;
    });
    named_ = error == 0;
    return error;
  }

  // close's own result matters: it can report a delayed write that failed.
  int Close() { return ::close(std::exchange(fd_, -1)) == 0 ? 0 : errno; }

  int RenameOver(const std::filesystem::path& target) {
    if (::rename(path_.c_str(), target.c_str()) != 0) return errno;
    renamed_ = true;
    return 0;
  }

 private:
  std::filesystem::path path_;
  int fd_ = -1;
  int createError_ = 0;
  bool named_ = false;
  bool renamed_ = false;
};

// Saving through a link replaces the file it names, not the link.
std::filesystem::path FileBehindLinks(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) return path;
  const std::filesystem::path target = std::filesystem::canonical(path, error);
  return error ? path : target;
}

// These return 0 on success, otherwise the error number.

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// Renaming needs only the folder's permission; a file its owner made read-only must still
// refuse a save, as it would refuse being opened for writing.
int RequireWritableIfPresent(const std::filesystem::path& target) {
  if (::access(target.c_str(), F_OK) != 0) return 0;
  return ::access(target.c_str(), W_OK) == 0 ? 0 : errno;
}

// The owner and group of the file saved over, or at least its group, where the system lets
// the saver give them (the superuser saving another user's file, or a member of the file's
// group saving it), so that whoever could read it before still can. Elsewhere the file stays
// the saver's, as any new file would. Returns whether the owner or the group was kept.
bool TryKeepOwner(int fd, const struct stat& existing) {
  return ::fchown(fd, existing.st_uid, existing.st_gid) == 0 ||
         ::fchown(fd, static_cast<uid_t>(-1), existing.st_gid) == 0;
}

// The owner comes first: changing it may clear set-id bits, which the mode then restores.
int KeepOwnerAndMode(int fd, const std::filesystem::path& target) {
  struct stat existing {};
  if (::stat(target.c_str(), &existing) != 0) return 0;
  TryKeepOwner(fd, existing);
  return ::fchmod(fd, existing.st_mode & 07777) == 0 ? 0 : errno;
}

int Flush(int fd) { return ::fsync(fd) == 0 ? 0 : errno; }

int WriteThroughTemporary(const std::filesystem::path& target, std::string_view bytes) {
  if (const int error = RequireWritableIfPresent(target); error != 0) return error;
  TemporaryFile temporary(target);
  int error = temporary.createError();
  if (error == 0) error = WriteAll(temporary.fd(), bytes);
  if (error == 0) error = KeepOwnerAndMode(temporary.fd(), target);
  if (error == 0) error = Flush(temporary.fd());
  if (error == 0) error = temporary.GiveName(target);
  if (error == 0) error = temporary.Close();
  if (error == 0) error = temporary.RenameOver(target);
  return error;
}

// The rename lasts through a power cut only once the folder is on disk too. A failure here
// is not reported: the new content is already in place.
void SyncFolder(const std::filesystem::path& file) {
  const Descriptor handle(::open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (handle.valid()) ::fsync(handle.get());
}

// Room for the whole file at once; a file that grew since its size was taken is read on, up to
// the limit.
std::string ReadUpToLimit(int fd, const std::filesystem::path& path, std::uintmax_t size) {
  std::string content;
  content.reserve(static_cast<std::size_t>(size));
  std::array<char, 65536> buffer;
  for (;;) {
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw CannotOpen(path, SystemReason(errno));
    if (got == 0) return content;
    content.append(buffer.data(), static_cast<std::size_t>(got));
    if (content.size() > kLargestReadableFile) throw TooLargeToRead(path, content.size());
  }
}

// The file at `path`, open for reading, once it is known to be a regular one.
Descriptor OpenRegularFile(const std::filesystem::path& path) {
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!file.valid()) throw CannotOpen(path, SystemReason(errno));
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) throw CannotOpen(path, SystemReason(errno));
  if (S_ISDIR(status.st_mode)) throw CannotOpen(path, SystemReason(EISDIR));
  if (!S_ISREG(status.st_mode)) {
    throw CannotOpen(path, Localized("通常のファイルではありません", "Not a regular file"));
  }
  return file;
}

std::uintmax_t SizeOf(int fd, const std::filesystem::path& path) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) throw CannotOpen(path, SystemReason(errno));
  const auto size = static_cast<std::uintmax_t>(status.st_size);
  if (size > kLargestReadableFile) throw TooLargeToRead(path, size);
  return size;
}

}  // namespace

std::string FullPath(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path.string() : absolute.lexically_normal().string();
}

// O_NONBLOCK keeps the open of a FIFO from waiting for a writer; a regular file ignores it.
std::string ReadWholeFile(const std::filesystem::path& path) {
  const Descriptor file = OpenRegularFile(path);
  return ReadUpToLimit(file.get(), path, SizeOf(file.get(), path));
}

int OpenForReading(const std::filesystem::path& path) { return OpenRegularFile(path).release(); }

std::string ReadFileStart(const std::filesystem::path& path, std::size_t count) {
  const Descriptor file = OpenRegularFile(path);
  std::string start(count, '\0');
  std::size_t got = 0;
  while (got < count) {
    const ssize_t read = ::read(file.get(), start.data() + got, count - got);
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) throw CannotOpen(path, SystemReason(errno));
    if (read == 0) break;
    got += static_cast<std::size_t>(read);
  }
  start.resize(got);
  return start;
}

void RequireOtherFile(const std::filesystem::path& output, const std::filesystem::path& input) {
  struct stat written {};
  struct stat read {};
  if (::stat(output.c_str(), &written) != 0 || ::stat(input.c_str(), &read) != 0) return;
  if (written.st_dev != read.st_dev || written.st_ino != read.st_ino) return;
  const std::string out = FullPath(output);
  const std::string in = FullPath(input);
  throw CannotCreateError(Localized(
      "ファイル \"" + out + "\" には書き出せません。読み込むファイル \"" + in +
          "\" と同じファイルです。",
      "Cannot write the file \"" + out + "\": it is the same file as the input \"" + in + "\"."));
}

void CreateFolder(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::create_directory(path, error);
  if (!error) return;
  const std::string full = FullPath(path);
  throw CannotCreateError(
      Localized("フォルダー \"" + full + "\" を作成できません。" + SystemReason(error.value()),
                "Cannot create the folder \"" + full + "\": " + SystemReason(error.value())));
}

void RequireReadableSize(const std::filesystem::path& path, std::uintmax_t size) {
  if (size <= kLargestReadableFile) return;
  const std::string bytes = std::to_string(size);
  const std::string largest = std::to_string(kLargestReadableFile);
  throw FormatLimitError(
      Localized("ファイル \"" + FullPath(path) + "\" は書き出せません。" + bytes +
                    " バイトになり、開けるのは " + largest + " バイトまでです。",
                "Cannot write the file \"" + FullPath(path) + "\": it would take " + bytes +
                    " bytes, and at most " + largest + " bytes can be opened."));
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path target = FileBehindLinks(path);
  const int error = WriteThroughTemporary(target, bytes);
  if (error != 0) throw CannotCreate(path, error);
  SyncFolder(target);
}

void ReplaceFileOrLink(const std::filesystem::path& path, std::string_view bytes) {
  const int error = WriteThroughTemporary(path, bytes);
  if (error != 0) throw CannotCreate(path, error);
  SyncFolder(path);
}

}  // namespace tintfolio
