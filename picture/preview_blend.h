#pragma once

#include <QImage>

#include "color/color_math.h"

namespace tintfolio {

// One tone of the preview and the grey mask that lays it over what lies below: the mask's blue
// channel is the weight, 0 keeping what lies below and 255 putting the tone.
struct PreviewLayer {
  TColor tone;
  const QImage& mask;
};

// Lays the shade, the shadow and the surface, in this order, over a plain background, into
// `picture` (24-bit, reused between calls). Each step is an integer blend per channel, stored as
// a byte before the next step reads it. The picture is as large as the smallest mask.
void BlendPreview(TColor background, const PreviewLayer& shade, const PreviewLayer& shadow,
                  const PreviewLayer& surface, QImage& picture);

}  // namespace tintfolio
