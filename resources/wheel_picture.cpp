#include <QColor>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/vector_state.h"
#include "resources/pictures.h"

namespace tintfolio {
namespace {

// The radii of the default 169 x 169 backdrop, whose centre is pixel 84; another side scales them.
constexpr double kDefaultSide = 169;
constexpr double kDiscRadius = 81.5;
constexpr double kRingOuterRadius = 83.5;
// The distance at which a press on the wheel reads saturation 1; the disc beyond it stays full.
constexpr double kFullSaturationDistance = 79.5;

const QColor kCornerGrey(191, 191, 191);

// Each point shows what a press there sets: the hue is the angle counter-clockwise from east as
// seen on screen, the saturation grows with the distance, the value is full.
QColor DiscColor(double dx, double dy, double saturation) {
  const double degrees = -std::atan2(dy, dx) * 180 / std::numbers::pi;
  const double hue = degrees < 0 ? degrees + 360 : degrees;
  return QColor::fromHsvF(static_cast<float>(std::min(hue / 360, 1.0)),
                          static_cast<float>(std::min(saturation, 1.0)), 1.0f);
}

}  // namespace

QImage WheelPicture(int side) {
  ClearUpperVectorState();
  const double scale = side / kDefaultSide;
  const double centre = (side - 1) / 2.0;
  QImage picture(side, side, QImage::Format_RGB888);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const double dx = x - centre;
      const double dy = y - centre;
      const double distance = std::sqrt(dx * dx + dy * dy);
      if (distance < kDiscRadius * scale) {
        picture.setPixelColor(x, y,
                              DiscColor(dx, dy, distance / (kFullSaturationDistance * scale)));
      } else if (distance <= kRingOuterRadius * scale) {
        picture.setPixelColor(x, y, Qt::white);
      } else {
        picture.setPixelColor(x, y, kCornerGrey);
      }
    }
  }
  return picture;
}

}  // namespace tintfolio
