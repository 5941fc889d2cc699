#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tintfolio {

// One colour of an exported palette.
struct Swatch {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::string name;  // code page 932
  friend bool operator==(const Swatch&, const Swatch&) = default;
};

// What every export writer takes.
using SwatchSequence = std::vector<Swatch>;

// Three swatches per colour-set line, in list order: the surface, the shadow and the shade,
// named with the colour-set name followed by ":A", ":B" and ":C". Every line is parsed before
// anything is returned, so a line that does not parse raises ListLineError (ParseListLine)
// first.
SwatchSequence BuildSwatchSequence(const std::vector<std::string>& lines);

}  // namespace tintfolio
