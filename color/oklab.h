#pragma once

#include "color/color_math.h"

namespace tintfolio {

// A colour in the OKLab space: lightness L from 0 (black) to 1 (white), and the two opponent
// axes a (green to red) and b (blue to yellow). Equal distances look about equally different.
struct OkLab {
  double L = 0;
  double a = 0;
  double b = 0;
  friend bool operator==(const OkLab&, const OkLab&) = default;
};

// The sRGB colour's place in OKLab, through linear light and the published LMS matrices.
OkLab SrgbToOkLab(TColor color);

// The sRGB colour nearest `lab`: each channel rounded to a level and clamped to 0..255, so that a
// colour outside what sRGB shows gives the nearest edge of it.
TColor OkLabToSrgb(const OkLab& lab);

}  // namespace tintfolio
