#pragma once

#include "color/color_math.h"
#include "color/tones.h"

// Turning a colour seen on screen into the tone parameters that name it. The editor keeps
// parameters, not colours, so a picked surface becomes a luminance, a hue and a saturation, and a
// picked shadow or shade becomes a ratio and two offsets relative to the tone before it.
namespace tintfolio {

// The parameters with the surface's three numbers taken from `color`.
ToneParams PickSurface(const ToneParams& params, TColor color);

// The parameters with the shadow's three numbers taken from `color`, relative to the surface.
ToneParams PickShadow(const ToneParams& params, TColor color);

// The parameters with the shade's three numbers taken from `color`, relative to the shadow.
ToneParams PickShade(const ToneParams& params, TColor color);

}  // namespace tintfolio
