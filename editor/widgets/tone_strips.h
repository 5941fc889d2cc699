#pragma once

#include "color/tone_parameters.h"
#include "editor/pictures/strip_picture.h"

namespace tintfolio {

// What the window adds to a tone parameter for its strip, beside kToneParameters: the strip's
// object name, the bar under its marker and the name of the undo step the strip makes, in the
// source language and marked for translation in EditHistory's context.
struct ToneStrip {
  const char* objectName;
  int bar;  // the index of BarPicture; -1 for the saturations of the surface hue
  const char* stepName;
};

const ToneStrip& ToneStripOf(ToneParameter parameter);

// The bar a strip shows when it is made; the surface saturation's follows the surface hue later.
BarDrawing StripBarOf(ToneParameter parameter);

}  // namespace tintfolio
