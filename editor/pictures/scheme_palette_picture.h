#pragma once

#include <QImage>

#include "color/color_math.h"
#include "color/tones.h"

namespace tintfolio {

// The scheme palette, 160 x 128: each slot a column of its surface, shadow and shade swatches
// (24 x 36 each, the first column at x = 8, y = 8) on the background, a one-pixel grey frame
// along the border, and the marker centred under the current slot, 4 pixels above the bottom.
QImage DrawSchemePalette(const SchemeSlots& scheme, int currentSlot, TColor background,
                         const QImage& marker);

}  // namespace tintfolio
