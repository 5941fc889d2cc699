#pragma once

#include <QImage>
#include <array>

#include "color/color_math.h"
#include "picture/color_vision.h"
#include "picture/shading_masks.h"

namespace tintfolio {

// Composes the preview into `picture` (32-bit, reused between calls): the shade, the shadow and
// the surface of `tones` (surface, shadow, shade) laid through the masks over the background,
// as the preview blend lays them, the line art drawn over them with its alpha, and the whole
// shown as seen with `vision`.
void ComposePreview(const PreviewMasks& masks, const std::array<TColor, 3>& tones,
                    TColor background, ColorVision vision, QImage& picture);

}  // namespace tintfolio
