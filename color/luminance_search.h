#pragma once

#include "color/color_math.h"
#include "color/lightness.h"

namespace tintfolio {

// The colour of the 101 x 101 saturation/value grid at hue h whose lightness level under `model`
// equals UnitToLevel(y) and that lies nearest to HsvToRgb(h, s, 1). Ties go to the lowest
// saturation index, then the lowest value index. When no grid colour has that level, the classic
// model gives white and the perceptual ones search the nearest level a grid colour has (the lower
// of two equally near).
//
// Bounds the distance reachable at every saturation first and converts grid colours only where
// that bound leaves a chance; returns FindColorByLuminanceReference's colour bit for bit.
Rgb FindColorByLuminance(float h, float s, float y,
                         LightnessModel model = LightnessModel::kClassic);

// The same search as a literal scan of all 10,201 grid colours. Far too slow for the editor; it
// is the yardstick that tests and benchmarks hold FindColorByLuminance against.
Rgb FindColorByLuminanceReference(float h, float s, float y,
                                  LightnessModel model = LightnessModel::kClassic);

}  // namespace tintfolio
