#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tintfolio {

// The bytes as well-formed UTF-8: each byte that does not belong to a well-formed sequence
// becomes U+FFFD. File names are bytes and need not be UTF-8; formats that carry UTF-8 text
// must not receive a broken sequence.
std::string WellFormedUtf8(std::string_view bytes);

// The length of the well-formed UTF-8 sequence that starts the bytes, or 0 when none does.
std::size_t Utf8SequenceLength(std::string_view bytes);

// Well-formed UTF-8 text in code page 932, each character it cannot hold as one space.
std::string Cp932WithSpaces(std::string_view utf8);

// The longest start of well-formed UTF-8 text of at most `units` UTF-16 units (a character of
// four UTF-8 bytes counts 2) and `bytes` bytes that ends between characters.
std::string Utf8Start(std::string_view utf8, std::size_t units, std::size_t bytes);

}  // namespace tintfolio
