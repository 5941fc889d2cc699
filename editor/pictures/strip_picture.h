#pragma once

#include <QImage>

// The pictures of the slider strips, composed off screen.
namespace tintfolio {

// The strip column of the bar's first column.
inline constexpr int kStripBarLeft = 4;

// The surface-saturation bar of a hue, 127 x 6: saturation i / 127 at column i, full value, in a
// grey frame.
QImage SatBarPicture(float hue);

// One strip of `size`: the window colour, `bar` at (kStripBarLeft, 0) and `marker` with its left
// edge at `markerColumn`, row 6, clipped to the strip.
QImage StripPicture(QSize size, const QImage& bar, const QImage& marker, int markerColumn);

}  // namespace tintfolio
