#pragma once

#include <string>
#include <string_view>

namespace tintfolio {

// Conversions between the encodings of foreign palettes. Anything that is not a valid
// character (a lone surrogate, a broken UTF-8 sequence) becomes U+FFFD; nothing fails.
std::string Utf16ToUtf8(std::u16string_view text);
std::u16string Utf8ToUtf16(std::string_view text);

// The text with every invalid UTF-8 sequence replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);

}  // namespace tintfolio
