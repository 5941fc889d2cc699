#pragma once

#include <QImage>

#include "colour/colour_math.h"

namespace tintfolio {

// One tone of the preview and the grey mask that lays it over what lies below: the mask's blue
// channel is the weight, 0 keeping what lies below and 255 putting the tone.
struct PreviewLayer {
  TColor tone;
  const QImage& mask;
};

// Lays the shade, the shadow and the surface, in this order, over a plain background. Each step
// is an integer blend per channel, stored as a byte before the next step reads it. The picture
// is 24-bit and as large as the smallest mask.
QImage BlendPreview(TColor background, const PreviewLayer& shade, const PreviewLayer& shadow,
                    const PreviewLayer& surface);

}  // namespace tintfolio
