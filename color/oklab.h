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

// The published matrix from linear sRGB to the LMS cone responses, and the weights of OKLab's L
// over the cube roots of those.
inline constexpr double kOkLabLms[3][3] = {{0.4122214708, 0.5363325363, 0.0514459929},
                                           {0.2119034982, 0.6806995451, 0.1073969566},
                                           {0.0883024619, 0.2817188376, 0.6299787005}};
inline constexpr double kOkLabLWeights[3] = {0.2104542553, 0.7936177850, -0.0040720468};

// The place in OKLab of linear-light channels, through the published LMS matrices and cube roots.
OkLab OkLabOfLinear(double r, double g, double b);

// The sRGB colour's place in OKLab, through linear light and the published LMS matrices.
OkLab SrgbToOkLab(TColor color);

// The sRGB colour nearest `lab`: each channel rounded to a level and clamped to 0..255, so that a
// colour outside what sRGB shows gives the nearest edge of it.
TColor OkLabToSrgb(const OkLab& lab);

}  // namespace tintfolio
