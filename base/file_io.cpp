#include "base/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <random>
#include <system_error>
#include <utility>

#include "base/errors.h"

namespace tintfolio {
namespace {

std::string FullPath(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path.string() : absolute.lexically_normal().string();
}

std::string Reason(int errorNumber) { return std::generic_category().message(errorNumber); }

CannotOpenError CannotOpen(const std::filesystem::path& path, int errorNumber) {
  return CannotOpenError("ファイル " + FullPath(path) + " は開けません。 " + Reason(errorNumber) +
                         " ");
}

CannotCreateError CannotCreate(const std::filesystem::path& path, int errorNumber) {
  return CannotCreateError("ファイル \"" + FullPath(path) + "\" を作成できません。" +
                           Reason(errorNumber));
}

// Closes the descriptor on every way out of a scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }

 private:
  int fd_;
};

// A new empty file beside the target under a name nobody else uses; removed again unless it
// was renamed over the target.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::filesystem::path& target) {
    constexpr int kNameAttempts = 100;
    std::random_device random;
    for (int attempt = 0; attempt < kNameAttempts && fd_ < 0; ++attempt) {
      path_ = target.parent_path() / (".tintfolio-save-" + std::to_string(random()));
      // 0666 lets the umask and the folder's default permissions decide, as for any new file.
      fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) createError_ = errno;
  }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (createError_ == 0 && !renamed_) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int createError() const { return createError_; }
  int fd() const { return fd_; }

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

int KeepExistingMode(int fd, const std::filesystem::path& target) {
  struct stat existing {};
  if (::stat(target.c_str(), &existing) != 0) return 0;
  return ::fchmod(fd, existing.st_mode & 07777) == 0 ? 0 : errno;
}

int Flush(int fd) { return ::fsync(fd) == 0 ? 0 : errno; }

int WriteThroughTemporary(const std::filesystem::path& target, std::string_view bytes) {
  if (const int error = RequireWritableIfPresent(target); error != 0) return error;
  TemporaryFile temporary(target);
  int error = temporary.createError();
  if (error == 0) error = WriteAll(temporary.fd(), bytes);
  if (error == 0) error = KeepExistingMode(temporary.fd(), target);
  if (error == 0) error = Flush(temporary.fd());
  if (error == 0) error = temporary.Close();
  if (error == 0) error = temporary.RenameOver(target);
  return error;
}

// The rename lasts through a power cut only once the folder is on disk too. A failure here
// is not reported: the new content is already in place.
void SyncFolder(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
  const Descriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (handle.valid()) ::fsync(handle.get());
}

}  // namespace

std::string ReadWholeFile(const std::filesystem::path& path) {
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.valid()) throw CannotOpen(path, errno);
  std::string content;
  std::array<char, 65536> buffer;
  for (;;) {
    const ssize_t got = ::read(file.get(), buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw CannotOpen(path, errno);
    if (got == 0) return content;
    content.append(buffer.data(), static_cast<std::size_t>(got));
  }
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path target = FileBehindLinks(path);
  const int error = WriteThroughTemporary(target, bytes);
  if (error != 0) throw CannotCreate(path, error);
  SyncFolder(target);
}

}  // namespace tintfolio
