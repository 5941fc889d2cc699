#pragma once

#include <QImage>

#include "color/color_math.h"

namespace tintfolio {

// How a person sees colours: normally, or with one of the three common deficiencies at full
// severity (no working long-, medium- or short-wavelength cones).
enum class ColorVision { kNormal, kProtan, kDeutan, kTritan };

// The colour as a person with this vision sees it, after Machado, Oliveira and Fernandes
// (2009): each channel decoded from sRGB to linear light, the deficiency's matrix applied, the
// result clamped to 0..1, encoded again and rounded to the nearest level.
TColor SeenWith(ColorVision vision, TColor color);

// SeenWith for every pixel of the picture, which becomes 32-bit RGB if it was not.
void ShowAsSeenWith(ColorVision vision, QImage& picture);

// SeenWith for `count` 32-bit RGB pixels in a row, as ShowAsSeenWith does for each row.
void ShowPixelsAsSeenWith(ColorVision vision, QRgb* pixels, int count);

}  // namespace tintfolio
