#include "export/utf8_text.h"

#include <algorithm>
#include <array>
#include <optional>

#include "base/cp932.h"

namespace tintfolio {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// The well-formed sequences by their first byte: the range of the second byte (which excludes
// overlong forms, surrogates and code points past U+10FFFF) and the length.
struct SequenceForm {
  unsigned char firstLow, firstHigh, secondLow, secondHigh;
  std::size_t length;
};

constexpr std::array<SequenceForm, 8> kSequenceForms = {{
    {0xC2, 0xDF, 0x80, 0xBF, 2},
    {0xE0, 0xE0, 0xA0, 0xBF, 3},
    {0xE1, 0xEC, 0x80, 0xBF, 3},
    {0xED, 0xED, 0x80, 0x9F, 3},
    {0xEE, 0xEF, 0x80, 0xBF, 3},
    {0xF0, 0xF0, 0x90, 0xBF, 4},
    {0xF1, 0xF3, 0x80, 0xBF, 4},
    {0xF4, 0xF4, 0x80, 0x8F, 4},
}};

bool IsContinuation(unsigned char byte) { return byte >= 0x80 && byte <= 0xBF; }

}  // namespace

std::size_t Utf8SequenceLength(std::string_view bytes) {
  const auto first = static_cast<unsigned char>(bytes[0]);
  if (first < 0x80) return 1;
  const auto form = std::ranges::find_if(kSequenceForms, [first](const SequenceForm& f) {
    return first >= f.firstLow && first <= f.firstHigh;
  });
  if (form == kSequenceForms.end() || bytes.size() < form->length) return 0;
  const auto second = static_cast<unsigned char>(bytes[1]);
  if (second < form->secondLow || second > form->secondHigh) return 0;
  for (std::size_t i = 2; i < form->length; ++i) {
    if (!IsContinuation(static_cast<unsigned char>(bytes[i]))) return 0;
  }
  return form->length;
}

namespace {

// One well-formed character in UTF-16.
std::u16string Utf16Of(std::string_view character) {
  const auto first = static_cast<unsigned char>(character[0]);
  if (character.size() == 1) return std::u16string(1, first);
  char32_t code = first & (0x7F >> character.size());
  for (const char byte : character.substr(1)) code = code << 6 | (byte & 0x3F);
  if (code < 0x10000) return std::u16string(1, static_cast<char16_t>(code));
  code -= 0x10000;
  return {static_cast<char16_t>(0xD800 | code >> 10),
          static_cast<char16_t>(0xDC00 | (code & 0x3FF))};
}

}  // namespace

std::string WellFormedUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    const std::size_t length = Utf8SequenceLength(bytes);
    if (length == 0) {
      text += kReplacementCharacter;
      bytes.remove_prefix(1);
    } else {
      text += bytes.substr(0, length);
      bytes.remove_prefix(length);
    }
  }
  return text;
}

std::string Cp932WithSpaces(std::string_view utf8) {
  std::string text;
  text.reserve(utf8.size());
  while (!utf8.empty()) {
    const std::size_t length = Utf8SequenceLength(utf8);
    const std::optional<std::string> converted =
        length == 0 ? std::nullopt : Utf16ToCp932(Utf16Of(utf8.substr(0, length)));
    text += converted.value_or(" ");
    utf8.remove_prefix(std::max<std::size_t>(length, 1));
  }
  return text;
}

std::string Utf8Start(std::string_view utf8, std::size_t units, std::size_t bytes) {
  constexpr std::size_t kSurrogatePairBytes = 4;
  std::size_t kept = 0;
  std::size_t keptUnits = 0;
  while (kept < utf8.size()) {
    const std::size_t length = std::max<std::size_t>(Utf8SequenceLength(utf8.substr(kept)), 1);
    const std::size_t characterUnits = length == kSurrogatePairBytes ? 2 : 1;
    if (kept + length > bytes || keptUnits + characterUnits > units) break;
    kept += length;
    keptUnits += characterUnits;
  }
  return std::string(utf8.substr(0, kept));
}

}  // namespace tintfolio
