/*
 * Averages the pixels of a square around a point into one color. Each pixel is added to shared
 * sums already laid over the background, and the mean is taken once at the end. The point must lie
 * inside the picture, which also guarantees at least one pixel to divide by.
 */
#include "picture/pixel_pick.h"

#include <QRect>
#include <cstdint>

namespace tintfolio {
namespace {

// Sums of levels times 255, so that laying a pixel over the background stays exact until the
// one rounding at the end.
struct LevelSums {
  std::int64_t red = 0;
  std::int64_t green = 0;
  std::int64_t blue = 0;
  std::int64_t pixels = 0;

  void Add(QRgb pixel, TColor background) {
    const int alpha = qAlpha(pixel);
    red += qRed(pixel) * alpha + RedOf(background) * (255 - alpha);
    green += qGreen(pixel) * alpha + GreenOf(background) * (255 - alpha);
    blue += qBlue(pixel) * alpha + BlueOf(background) * (255 - alpha);
    ++pixels;
  }

  // Adds half before dividing: opaque levels 10 and 11 sum to 5355 over a divisor of 510, and
  // 11220 / 1020 gives 11.
  int Mean(std::int64_t sum) const {
    const std::int64_t divisor = 255 * pixels;
    return static_cast<int>((2 * sum + divisor) / (2 * divisor));
  }

  TColor Color() const { return MakeColor(Mean(red), Mean(green), Mean(blue)); }
};

}  // namespace

std::optional<TColor> PickPictureColor(const QImage& picture, QPoint point, PickArea area,
                                       TColor background) {
  if (!picture.rect().contains(point)) return std::nullopt;
  const int side = static_cast<int>(area);
  // At a corner, a 3 × 3 square keeps just 4 pixels, and the mean divides by those 4.
  const QRect square =
      QRect(point.x() - side / 2, point.y() - side / 2, side, side).intersected(picture.rect());
  LevelSums sums;
  for (int y = square.top(); y <= square.bottom(); ++y) {
    for (int x = square.left(); x <= square.right(); ++x) sums.Add(picture.pixel(x, y), background);
  }
  return sums.Color();
}

}  // namespace tintfolio
