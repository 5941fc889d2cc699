#include "cli/terminal_text.h"

#include <array>
#include <cstdio>

namespace tintfolio {
namespace {

constexpr unsigned char kDelete = 0x7F;
// C1 controls, U+0080 to U+009F, are this lead byte and a second byte of 0x80 to 0x9F.
constexpr unsigned char kC1LeadByte = 0xC2;
constexpr unsigned char kLastC1Byte = 0x9F;

std::string Escape(const char* format, unsigned char code) {
  std::array<char, 8> text{};
  std::snprintf(text.data(), text.size(), format, code);
  return text.data();
}

}  // namespace

std::string EscapeControls(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (byte < 0x20 || byte == kDelete) {
      escaped += Escape("\\x%02x", byte);
    } else if (byte == kC1LeadByte && next >= 0x80 && next <= kLastC1Byte) {
      escaped += Escape("\\u%04x", next);
      ++i;
    } else {
      escaped += text[i];
    }
  }
  return escaped;
}

}  // namespace tintfolio
