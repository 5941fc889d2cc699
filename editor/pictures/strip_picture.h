#pragma once

#include <QImage>
#include <functional>

// The pictures of the slider strips, composed off screen.
namespace tintfolio {

// The strip column of the bar's first column, and the strip row of the marker's top.
inline constexpr int kStripBarLeft = 4;
inline constexpr int kStripMarkerTop = 6;

// The surface-saturation bar of a hue, 127 x 6 unless asked for another size: saturation i / width
// at column i, full value, in a grey frame one pixel wide for every six rows of height.
QImage SatBarPicture(float hue, QSize size = {127, 6});

// Draws a strip's bar at the size asked for, so that a wider strip or a screen of more pixels a
// unit gets a bar drawn for it rather than an enlarged one.
using BarDrawing = std::function<QImage(QSize)>;
// One of the fixed bar pictures (BarPicture), and the saturation bar of a hue.
BarDrawing FixedBar(int index);
BarDrawing SaturationBar(float hue);

// One strip of `size` pixels, `scale` pixels a strip column: the window colour, `bar` at
// (kStripBarLeft, 0) and `marker` with its left edge at `markerColumn`, row kStripMarkerTop,
// clipped to the strip, in the window's 32-bit pixels. The bar and the marker come drawn at that
// scale; a 32-bit bar is laid without converting.
QImage StripPicture(QSize size, const QImage& bar, const QImage& marker, int markerColumn,
                    double scale = 1);

}  // namespace tintfolio
