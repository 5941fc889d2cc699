#pragma once

#include <QImage>
#include <array>

#include "color/color_math.h"
#include "picture/color_vision.h"
#include "picture/shading_masks.h"

namespace tintfolio {

// Composes the preview into `picture` (24-bit, reused between calls): the shade, the shadow and
// the surface of `tones` (surface, shadow, shade) laid through the masks over the background,
// the line art drawn over them with its alpha, and the whole shown as seen with `vision`.
void ComposePreview(const PreviewMasks& masks, const std::array<TColor, 3>& tones,
                    TColor background, ColorVision vision, QImage& picture);

// Draws premultiplied line art over a 24-bit picture of at least its size, each channel
// rounded to the nearest level.
void DrawLineArt(const QImage& lineArt, QImage& picture);

}  // namespace tintfolio
