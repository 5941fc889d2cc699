#pragma once

#include <string>
#include <string_view>

namespace tintfolio {

// The bytes as well-formed UTF-8: each byte that does not belong to a well-formed sequence
// becomes U+FFFD. File names are bytes and need not be UTF-8; formats that carry UTF-8 text
// must not receive a broken sequence.
std::string WellFormedUtf8(std::string_view bytes);

// Well-formed UTF-8 text with each character outside ASCII replaced by one "?".
std::string AsciiWithQuestionMarks(std::string_view utf8);

}  // namespace tintfolio
