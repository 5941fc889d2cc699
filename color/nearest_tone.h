#pragma once

#include "color/color_math.h"
#include "color/lightness.h"
#include "color/tones.h"

namespace tintfolio {

// One tone set as near to a given colour as the search grid allows.
struct NearestTone {
  ToneParams params;  // the parameters given, with that tone's three numbers replaced
  TColor given = 0;
  TColor reached = 0;  // the tone's colour as `params` derive it
  int distance = 0;    // the sum of the squared channel differences of the two, in levels
  bool Exact() const { return reached == given; }
};

// The numbers of `tone` whose derived colour lies nearest to `color` (the smallest sum of squared
// channel differences), the tones before it unchanged and the later ones following their relative
// numbers. The hue is the colour's own as the pickup takes it; every saturation from 0 to 1.5 is
// searched at each luminance level that could hold a nearer colour. Of equally near colours the
// pickup's own numbers win, then the luminance level and then the saturation nearest to the
// pickup's, so the result is never farther than the pickup's. A shadow or shade brighter than the
// tone before it takes a luminance ratio above 1; a tone whose numbers are no numbers (NaN) keeps
// the pickup's.
// The tones are derived, and the pickup takes the luminance, in the lightness of `model`.
NearestTone FindNearestTone(const ToneParams& params, ToneIndex tone, TColor color,
                            LightnessModel model = LightnessModel::kClassic);

}  // namespace tintfolio
