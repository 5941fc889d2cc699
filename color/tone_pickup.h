#pragma once

#include "color/color_math.h"
#include "color/lightness.h"
#include "color/tones.h"

namespace tintfolio {

// A colour taken as one tone of a colour set: the parameters are changed so that they name the
// colour's luminance, hue and saturation, the shadow relative to the surface and the shade
// relative to the shadow. Only that tone's three numbers change; the rest are kept. The
// luminance numbers are lightnesses in `model`.

ToneParams PickSurface(const ToneParams& params, TColor color,
                       LightnessModel model = LightnessModel::kClassic);

// The shadow's saturation offset is never negative after a pick: a colour less saturated than
// the surface gives the shadow the surface's saturation.
ToneParams PickShadow(const ToneParams& params, TColor color,
                      LightnessModel model = LightnessModel::kClassic);

// Relative to the shadow as the parameters name it; the shadow's saturation is taken unlimited,
// so the shade's offset may come out above 1, and it is bounded below by -1.
ToneParams PickShade(const ToneParams& params, TColor color,
                     LightnessModel model = LightnessModel::kClassic);

// The pick of whichever tone `tone` names.
ToneParams PickTone(const ToneParams& params, ToneIndex tone, TColor color,
                    LightnessModel model = LightnessModel::kClassic);

}  // namespace tintfolio
