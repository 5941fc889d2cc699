#include "export/utf8_text.h"

#include <algorithm>
#include <array>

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

// The length of the well-formed sequence that starts the bytes, or 0 when none does.
std::size_t SequenceLength(std::string_view bytes) {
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

}  // namespace

std::string WellFormedUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    const std::size_t length = SequenceLength(bytes);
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

std::string AsciiWithQuestionMarks(std::string_view utf8) {
  std::string text;
  text.reserve(utf8.size());
  for (const char byte : utf8) {
    const auto value = static_cast<unsigned char>(byte);
    if (value < 0x80) {
      text += byte;
    } else if (!IsContinuation(value)) {
      text += '?';
    }
  }
  return text;
}

}  // namespace tintfolio
