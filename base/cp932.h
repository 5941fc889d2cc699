#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tintfolio {

// Code page 932 (Shift-JIS with the Windows extensions) is the encoding of every colour-set
// name, list line and file line in the core. These are the only conversions in or out of it.

// Bytes that are not valid code page 932 each become U+FFFD; decoding never fails.
std::u16string Cp932ToUtf16(std::string_view bytes);
std::string Cp932ToUtf8(std::string_view bytes);

// Nothing when the text holds a character that code page 932 cannot represent.
std::optional<std::string> Utf16ToCp932(std::u16string_view text);

// True when the byte starts a two-byte character.
constexpr bool IsCp932LeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

}  // namespace tintfolio
