#pragma once

#include <QImage>

// The pictures of the window, drawn by code. Pictures with transparent parts carry an alpha
// channel; opaque ones are 24-bit.
namespace tintfolio {

// Slider bar backgrounds, 127 x 6 unless asked for another size: 0 grey ramp, 1 hue ramp, 2 centre
// scale, 3 quarter scale. A wider bar spreads the same ramp or ticks over its width; a taller one
// (as for a screen of more pixels a unit) thickens its frame, line and ticks in proportion.
QImage BarPicture(int index, QSize size = {127, 6});

// The slider and slot marker, 9 x 8, an upward-pointing pentagon; its tip is column 4.
QImage MarkerPicture();

// Preview weight masks, square greys of `side` (160 by default), the shapes scaled with the side
// and their edges anti-aliased over one pixel at any side: 0 surface hard, 1 shadow hard, 2 the
// sphere (shade), 3 surface soft, 4 shadow soft.
QImage PreviewMaskPicture(int index, int side = 160);

// The colour-wheel backdrop, 169 x 169 unless asked for another side, which scales its disc and
// ring.
QImage WheelPicture(int side = 169);

// Button glyphs: the wheel view (12 x 12), the slider view (12 x 12), the waste bin (10 x 12)
// and the sheet of paper (10 x 10).
QImage WheelGlyph();
QImage SliderGlyph();
QImage WasteBinGlyph();
QImage SheetGlyph();

}  // namespace tintfolio
