#pragma once

#include "colour/colour_math.h"

namespace tintfolio {

// The colour of the 101 x 101 saturation/value grid at hue h whose luminance level equals
// UnitToLevel(y) and that lies nearest to HsvToRgb(h, s, 1); white when no grid colour has
// that level. Ties go to the lowest saturation index, then the lowest value index.
Rgb FindColorByLuminance(float h, float s, float y);

}  // namespace tintfolio
