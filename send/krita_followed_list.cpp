/*
 * Keeps the list of palette files sent to Krita as plain lines of text. FollowSentFile reads the
 * list beside the sent file's folder through ParseFollowedList, adds one name and replaces the
 * whole file; for other programs it returns before working out any path.
 */
#include "send/krita_followed_list.h"

#include <algorithm>
#include <system_error>

#include "base/file_io.h"

namespace tintfolio {
namespace {

// A carriage return is refused too, so a line "skin.kpl\r" from a list with CRLF endings is
// dropped rather than taken as a name.
bool NamesFileOfFolder(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         std::ranges::none_of(name, [](char c) { return c == '/' || c == '\0' || c == '\r'; });
}

std::vector<std::string> ReadFollowedList(const std::filesystem::path& list) {
  std::error_code error;
  if (!std::filesystem::exists(list, error)) return {};
  return ParseFollowedList(ReadWholeFile(list));
}

}  // namespace

std::filesystem::path FollowedListPath(const std::filesystem::path& paletteFolder) {
  return paletteFolder.parent_path() / "tintfolio" / "followed-palettes";
}

std::vector<std::string> ParseFollowedList(std::string_view bytes) {
  std::vector<std::string> names;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    const std::string_view line = bytes.substr(0, end);
    if (NamesFileOfFolder(line)) names.emplace_back(line);
    bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
  }
  return names;
}

void FollowSentFile(const PaintingProgram& program, const std::filesystem::path& sentFile) {
  if (program.name != "krita") return;
  const std::filesystem::path list = FollowedListPath(sentFile.parent_path());
  const std::string name = sentFile.filename().string();
  std::vector<std::string> names = ReadFollowedList(list);
  // A newline is tested here because ParseFollowedList splits at it: a file named "a\nb" would
  // come back as two names.
  if (!NamesFileOfFolder(name) || name.find('\n') != std::string::npos ||
      std::ranges::find(names, name) != names.end()) {
    return;
  }
  names.push_back(name);
  CreateFolder(list.parent_path());
  std::string bytes;
  for (const std::string& followed : names) (bytes += followed) += '\n';
  ReplaceFile(list, bytes);
}

}  // namespace tintfolio
