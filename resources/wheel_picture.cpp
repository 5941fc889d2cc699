#include <QColor>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "resources/pictures.h"

namespace tintfolio {
namespace {

constexpr int kSize = 169;
constexpr int kCentre = 84;
constexpr double kDiscRadius = 81.5;
constexpr double kRingOuterRadius = 83.5;
constexpr double kSaturationRadius = 81;
constexpr double kCentreSaturation = 0.05;
constexpr double kRimSaturation = 0.96;
// The middle has no angle of its own; it shows a warm white.
constexpr double kCentreHue = 40;

const QColor kCornerGrey(191, 191, 191);

struct HueStop {
  double angle;
  double hue;
};

// The hue shown at an angle of the wheel: warm colours take more of the circle than their share.
// The last stop closes the circle at the first hue.
constexpr std::array<HueStop, 14> kHueStops{{{0, 1},
                                             {30, 18},
                                             {60, 34},
                                             {90, 46},
                                             {120, 59},
                                             {150, 99},
                                             {180, 133},
                                             {210, 168},
                                             {240, 202},
                                             {270, 235},
                                             {300, 268},
                                             {330, 303},
                                             {350, 345},
                                             {360, 361}}};

double ShownHue(double angle) {
  std::size_t i = 1;
  while (i + 1 < kHueStops.size() && kHueStops[i].angle < angle) ++i;
  const HueStop& from = kHueStops[i - 1];
  const HueStop& to = kHueStops[i];
  const double hue =
      from.hue + (to.hue - from.hue) * (angle - from.angle) / (to.angle - from.angle);
  return std::fmod(hue, 360.0);
}

QColor DiscColor(int dx, int dy, double distance) {
  const double degrees = -std::atan2(dy, dx) * 180 / std::numbers::pi;
  const double angle = degrees < 0 ? degrees + 360 : degrees;
  const double hue = distance == 0 ? kCentreHue : ShownHue(angle);
  const double saturation = kCentreSaturation + (kRimSaturation - kCentreSaturation) *
                                                    std::min(distance, kSaturationRadius) /
                                                    kSaturationRadius;
  return QColor::fromHsvF(static_cast<float>(hue / 360), static_cast<float>(saturation), 1.0f);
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
