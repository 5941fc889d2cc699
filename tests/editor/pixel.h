#pragma once

#include <QImage>

#include "color/color_math.h"

namespace tintfolio {

// The colour of one pixel of a picture as a TColor.
inline TColor PixelAt(const QImage& picture, int x, int y) {
  const QRgb rgb = picture.pixel(x, y);
  return MakeColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

}  // namespace tintfolio
