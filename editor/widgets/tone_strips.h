#pragma once

#include "color/tone_parameters.h"
#include "editor/pictures/strip_picture.h"

namespace tintfolio {

// What the window adds to a tone parameter for its strip, beside kToneParameters: the strip's
// object name, the bar under its marker, the name of the undo step the strip makes (in the
// source language, marked for translation in EditHistory's context) and what its tooltip calls
// the parameter (in the window's context).
struct ToneStrip {
  const char* objectName;
  int bar;  // the index of BarPicture; -1 for the saturations of the surface hue
  const char* stepName;
  const char* tipName;
};

const ToneStrip& ToneStripOf(ToneParameter parameter);

// The bar a strip shows when it is made; the surface saturation's follows the surface hue later.
BarDrawing StripBarOf(ToneParameter parameter);

}  // namespace tintfolio
