#include "import/text_lines.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "base/message_language.h"
#include "import/damaged_file.h"

namespace tintfolio {

namespace {

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

}  // namespace

// Only as far as the longest line may reach: a file of one huge line is refused at once. Each
// byte is compared directly: find_first_of would look it up in the set of breaks with a call of
// its own, which a file of a hundred million blank lines makes seconds.
std::optional<std::string_view> TextLines::Next() {
  if (rest_.empty()) return std::nullopt;
  ++number_;
  const std::string_view reach = rest_.substr(0, kMaxLineBytes + 1);
  const auto end =
      static_cast<std::size_t>(std::ranges::find_if(reach, IsLineBreak) - reach.begin());
  if (end > kMaxLineBytes) {
    const std::string most = std::to_string(kMaxLineBytes);
    throw DamagedFile(fileName_, LinePlace(number_),
                      Localized("行が " + most + " バイトを超えています",
                                "the line is longer than " + most + " bytes"));
  }
  if (end == rest_.size()) return std::exchange(rest_, std::string_view());
  const std::string_view line = rest_.substr(0, end);
  rest_.remove_prefix(end + (rest_.compare(end, 2, "\r\n") == 0 ? 2 : 1));
  return line;
}

std::string_view WithoutByteOrderMark(std::string_view bytes) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  return bytes;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<int> ParseLevel(std::string_view word) {
  if (word.empty() || word.size() > 3 || word.front() == '-') return std::nullopt;
  int level = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), level);
  if (error != std::errc() || end != word.data() + word.size() || level > 255) {
    return std::nullopt;
  }
  return level;
}

}  // namespace tintfolio
