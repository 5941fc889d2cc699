#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tintfolio {

// The whole content of a file. Raises CannotOpenError naming the full path and the reason.
std::string ReadWholeFile(const std::filesystem::path& path);

// Gives the file at `path` exactly `bytes`, or leaves it as it was: the bytes go to a temporary
// file in the same folder, which is flushed to disk and then renamed over the target. A new
// file gets the permissions a plain creation would give; an existing one keeps its mode, a
// read-only one is refused, and a symbolic link keeps pointing at the file it names. Raises
// CannotCreateError naming the full path and the reason; no temporary file is left behind.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace tintfolio
