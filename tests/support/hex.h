#pragma once

#include <string>
#include <string_view>

namespace tintfolio {

// "00 01 FF" as bytes; blanks and line breaks between the pairs are ignored.
std::string Hex(std::string_view pairs);

// Bytes as upper-case pairs separated by blanks, so that a failing comparison shows where.
std::string ToHex(std::string_view bytes);

}  // namespace tintfolio
