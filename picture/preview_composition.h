#pragma once

#include <QImage>
#include <array>
#include <vector>

#include "color/color_math.h"
#include "palette/color_set_line.h"
#include "picture/color_vision.h"
#include "picture/preview_blend.h"
#include "picture/shading_masks.h"

namespace tintfolio {

// Masks made ready once for every composition through them, as a drag composes one per step.
struct ComposableMasks {
  explicit ComposableMasks(const PreviewMasks& masks);

  PreviewMask shade;
  PreviewMask shadow;
  PreviewMask surface;
  std::vector<InkPixel> ink;
};

// The tones of a colour set as the preview paints them, derived from its numbers in its own
// lightness: surface, shadow, shade, in colour or (`inColor` false) as the greys as light as they.
std::array<TColor, 3> PreviewTonesOf(const ColorSet& set, bool inColor);

// Draws the line art's pixels over the picture (32-bit RGB, as large as the masks were),
// premultiplied over, rounded to the nearest level.
void DrawInk(const std::vector<InkPixel>& ink, QImage& picture);

// Composes the preview into `picture` (reused between calls): the shade, the shadow and the
// surface of `tones` (surface, shadow, shade) blended through the masks over the background, the
// line art drawn over them with its alpha, and the whole shown as seen with `vision`. The picture
// has 32-bit pixels.
void ComposePreview(const ComposableMasks& masks, const std::array<TColor, 3>& tones,
                    TColor background, ColorVision vision, QImage& picture);

}  // namespace tintfolio
