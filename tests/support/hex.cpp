/*
 * Turns hex text into bytes and back for tests; malformed text raises std::invalid_argument
 * instead of giving wrong bytes.
 */
#include "tests/support/hex.h"

#include <cctype>
#include <stdexcept>

namespace tintfolio {
namespace {

int DigitValue(char digit) {
  if (!std::isxdigit(static_cast<unsigned char>(digit))) {
    throw std::invalid_argument(std::string("not a hex digit: ") + digit);
  }
  // 'c' becomes 'C' - 'A' + 10 = 12.
  return std::isdigit(static_cast<unsigned char>(digit))
             ? digit - '0'
             : std::toupper(static_cast<unsigned char>(digit)) - 'A' + 10;
}

}  // namespace

std::string Hex(std::string_view pairs) {
  std::string bytes;
  std::string digits;
  for (const char c : pairs) {
    // Blanks are skipped even inside a pair, so "0 1" gives the single byte 01.
    if (std::isspace(static_cast<unsigned char>(c))) continue;
    digits.push_back(c);
    if (digits.size() == 2) {
      bytes.push_back(static_cast<char>(DigitValue(digits[0]) << 4 | DigitValue(digits[1])));
      digits.clear();
    }
  }
  if (!digits.empty()) throw std::invalid_argument("odd number of hex digits");
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (const char c : bytes) {
    // Without the cast a signed char such as '\xFF' would shift to a negative index into kDigits.
    const auto byte = static_cast<unsigned char>(c);
    if (!text.empty()) text.push_back(' ');
    text.push_back(kDigits[byte >> 4]);
    text.push_back(kDigits[byte & 0xF]);
  }
  return text;
}

}  // namespace tintfolio
