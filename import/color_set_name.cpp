#include "import/color_set_name.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/cp932.h"
#include "import/unicode_text.h"

namespace tintfolio {
namespace {

bool LineCannotKeep(char16_t unit) { return unit < 0x20 || unit == 0x7F || unit == u','; }

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

// Character by character, for the names that cannot be converted whole.
std::string ConvertedEachCharacter(std::u16string_view text) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length =
        IsHighSurrogate(text[i]) && i + 1 < text.size() ? std::size_t{2} : std::size_t{1};
    const std::u16string_view character = text.substr(i, length);
    i += length;
    const std::optional<std::string> converted =
        LineCannotKeep(character[0]) ? std::nullopt : Utf16ToCp932(character);
    bytes += converted.value_or("?");
  }
  return bytes;
}

}  // namespace

ColorSetName ColorSetNameOf(std::string_view utf8) {
  const std::u16string text = Utf8ToUtf16(utf8);
  std::optional<std::string> bytes;
  if (std::ranges::none_of(text, LineCannotKeep)) bytes = Utf16ToCp932(text);
  if (!bytes) bytes = ConvertedEachCharacter(text);
  while (!bytes->empty() && bytes->back() == ' ') bytes->pop_back();
  const bool changed = Cp932ToUtf8(*bytes) != utf8;
  return {std::move(*bytes), changed};
}

}  // namespace tintfolio
