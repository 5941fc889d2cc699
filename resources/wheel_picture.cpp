#include <QColor>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "resources/pictures.h"

namespace tintfolio {
namespace {

constexpr int kSize = 169;
constexpr int kCentre = 84;
constexpr double kDiscRadius = 81.5;
constexpr double kRingOuterRadius = 83.5;
// The distance at which a press on the wheel reads saturation 1; the disc beyond it stays full.
constexpr double kFullSaturationDistance = 79.5;

const QColor kCornerGrey(191, 191, 191);

// Each point shows what a press there sets: the hue is the angle counter-clockwise from east as
// seen on screen, the saturation grows with the distance, the value is full.
QColor DiscColor(int dx, int dy, double distance) {
  const double degrees = -std::atan2(dy, dx) * 180 / std::numbers::pi;
  const double hue = degrees < 0 ? degrees + 360 : degrees;
  const double saturation = std::min(distance / kFullSaturationDistance, 1.0);
  return QColor::fromHsvF(static_cast<float>(std::min(hue / 360, 1.0)),
                          static_cast<float>(saturation), 1.0f);
}

}  // namespace

QImage WheelPicture() {
  QImage picture(kSize, kSize, QImage::Format_RGB888);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const int dx = x - kCentre;
      const int dy = y - kCentre;
      const double distance = std::sqrt(dx * dx + dy * dy);
      if (distance < kDiscRadius) {
        picture.setPixelColor(x, y, DiscColor(dx, dy, distance));
      } else if (distance <= kRingOuterRadius) {
        picture.setPixelColor(x, y, Qt::white);
      } else {
        picture.setPixelColor(x, y, kCornerGrey);
      }
    }
  }
  return picture;
}

}  // namespace tintfolio
