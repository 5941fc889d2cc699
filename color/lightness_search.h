#pragma once

#include "color/color_math.h"
#include "color/lightness.h"

namespace tintfolio {

// FindColorByLuminance under a perceptual model at a hue of at least 0: of the grid colours whose
// lightness level is `targetLevel`, the one nearest `reference` (HsvToRgb(h, s, 1)), with the
// literal scan's tie-break. Where no grid colour of the hue has that level, the nearest level that
// one has is searched instead, the lower of two equally near.
Rgb FindColorByPerceptualLightness(float h, float s, Rgb reference, int targetLevel,
                                   LightnessModel model);

}  // namespace tintfolio
