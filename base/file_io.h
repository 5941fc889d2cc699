#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tintfolio {

// The largest file ReadWholeFile reads: far beyond any palette a person makes, and small
// enough that reading it cannot exhaust the memory of an ordinary machine.
inline constexpr std::uintmax_t kLargestReadableFile = std::uintmax_t{1} << 30;

// The absolute, normalised form of a path, as messages name files.
std::string FullPath(const std::filesystem::path& path);

// The whole content of a regular file of at most kLargestReadableFile bytes. Raises
// CannotOpenError naming the full path and the reason, also for a FIFO, a device or a folder
// (without waiting for a writer or reading endlessly) and for a larger file (before reading).
std::string ReadWholeFile(const std::filesystem::path& path);

// A descriptor, open for reading, of a regular file of any size, refused otherwise as
// ReadWholeFile refuses it; the caller closes it. For a file read as it is decoded.
int OpenForReading(const std::filesystem::path& path);

// At most the first `count` bytes of a regular file, refused as ReadWholeFile refuses.
std::string ReadFileStart(const std::filesystem::path& path, std::size_t count);

// Raises CannotCreateError naming both files when `output`, through any links, is the same file
// as `input` (the same device and inode): writing it would replace what is being read. Nothing
// is raised when either does not exist.
void RequireOtherFile(const std::filesystem::path& output, const std::filesystem::path& input);

// Raises FormatLimitError naming the file when `size` bytes written there could not be read
// again (more than kLargestReadableFile), so that nothing is written that would not open.
void RequireReadableSize(const std::filesystem::path& path, std::uintmax_t size);

// Makes the folder at `path` where it is missing; its parent must exist. Raises
// CannotCreateError naming the full path and the reason.
void CreateFolder(const std::filesystem::path& path);

// Gives the file at `path` exactly `bytes`, or leaves it as it was: the bytes go to a temporary
// file in the same folder, which is flushed to disk and then renamed over the target. The
// temporary file has no name while it is written where the file system allows, so even a
// killed process leaves none behind. A new file gets the permissions a plain creation would
// give; an existing one keeps its mode, and its owner and group where the system allows; a
// read-only one is refused, and a symbolic link keeps pointing at the file it names. Raises
// CannotCreateError naming the full path and the reason; no temporary file is left behind.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// As ReplaceFile, except that a symbolic link at `path` is itself replaced by the file, and the
// file it names is left as it was: for a file in a folder the user does not look after, where a
// link may lead anywhere.
void ReplaceFileOrLink(const std::filesystem::path& path, std::string_view bytes);

}  // namespace tintfolio
