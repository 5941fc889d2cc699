#pragma once

#include <string>
#include <string_view>

namespace tintfolio {

struct ColorSetName {
  std::string bytes;     // code page 932
  bool changed = false;  // it does not read back as the text it was made of
};

// A UTF-8 name as a colour-set name: in code page 932, each character it cannot hold made "?".
// So are the characters the colour-set line cannot keep: the comma, which ends the name, and
// control characters, which would break the line; blanks at the end, which the native file
// drops, are dropped.
ColorSetName ColorSetNameOf(std::string_view utf8);

}  // namespace tintfolio
