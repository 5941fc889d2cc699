#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tintfolio {

// The most characters of a name an import keeps: far beyond any real name, and few enough that
// a huge one cannot hold up the window that shows it.
inline constexpr std::size_t kMaxNameCharacters = 1024;

struct ColorSetName {
  std::string bytes;       // code page 932
  bool changed = false;    // characters became "?" or blanks were dropped
  bool shortened = false;  // it was cut to kMaxNameCharacters
  bool commas = false;     // its commas became full-width ones
};

// A UTF-8 name as a colour-set name: cut to kMaxNameCharacters, in code page 932, each character
// it cannot hold made "?". The comma, which would end the name in the colour-set line, becomes
// the full-width comma "，"; control characters, which would break the line, become "?"; blanks
// at the end, which the native file drops, are dropped.
ColorSetName ColorSetNameOf(std::string_view utf8);

}  // namespace tintfolio
