#pragma once

#include <cstdint>
#include <string>

namespace tintfolio {

// Appends the low `width` bytes of a number, most significant first.
inline void AppendBigEndian(std::string& bytes, std::uint32_t value, int width) {
  for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) {
    bytes.push_back(static_cast<char>(value >> shift & 0xFF));
  }
}

// Appends the low `width` bytes of a number, least significant first.
inline void AppendLittleEndian(std::string& bytes, std::uint32_t value, int width) {
  for (int shift = 0; shift < 8 * width; shift += 8) {
    bytes.push_back(static_cast<char>(value >> shift & 0xFF));
  }
}

}  // namespace tintfolio
