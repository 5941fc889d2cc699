#include "import/color_set_name.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/cp932.h"
#include "import/unicode_text.h"

namespace tintfolio {
namespace {

// The comma ends the name in a colour-set line; the full-width comma, which code page 932
// holds, reads the same.
constexpr char16_t kFullWidthComma = u'\uFF0C';

bool LineCannotKeep(char16_t unit) { return unit < 0x20 || unit == 0x7F; }

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

// The units of the first `characters` characters, a surrogate pair counting as one.
std::size_t UnitsOfCharacters(std::u16string_view text, std::size_t characters) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < characters && units < text.size(); ++i) {
    units += IsHighSurrogate(text[units]) && units + 1 < text.size() ? 2 : 1;
  }
  return units;
}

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
  std::u16string text = Utf8ToUtf16(utf8);
  const std::size_t kept = UnitsOfCharacters(text, kMaxNameCharacters);
  const bool shortened = kept < text.size();
  text.resize(kept);
  const bool commas = std::ranges::find(text, u',') != text.end();
  std::ranges::replace(text, u',', kFullWidthComma);
  std::optional<std::string> bytes;
  if (std::ranges::none_of(text, LineCannotKeep)) bytes = Utf16ToCp932(text);
  if (!bytes) bytes = ConvertedEachCharacter(text);
  while (!bytes->empty() && bytes->back() == ' ') bytes->pop_back();
  const bool changed = Cp932ToUtf8(*bytes) != Utf16ToUtf8(text);
  return {std::move(*bytes), changed, shortened, commas};
}

}  // namespace tintfolio
