/*
 * Samples the drawn colour wheel and checks its geometry and colours. Positions are measured from
 * the picture's middle: the angle gives the hue, counter-clockwise from red in the east, and the
 * distance gives the saturation, which reaches 1 at 79.5 pixels for a side of 169. Other sides
 * multiply these lengths by side / 169.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "resources/pictures.h"

namespace tintfolio {
namespace {

// For the wheel of side 169, whose middle pixel is (84, 84). Rows grow downwards, hence the minus
// for y; angle 90 at distance 79.5 gives (84, 4), as 79.5 rounds to 80.
QPoint PointAt(double angle, double distance) {
  const double radians = angle * std::numbers::pi / 180;
  return {84 + static_cast<int>(std::lround(distance * std::cos(radians))),
          84 - static_cast<int>(std::lround(distance * std::sin(radians)))};
}

// Hue distance on the circle, in degrees.
double HueGap(double a, double b) {
  // Hues 350 and 10 differ by 340 one way and 20 the other; the shorter way counts, or reds beside
  // the seam would fail.
  const double gap = std::fmod(std::abs(a - b), 360.0);
  return std::min(gap, 360 - gap);
}

// At its own side and at others, which scale the disc and the ring: grey outside the ring, a white
// ring, inside it every colour at full value, and saturation 1 from the scaled full length on.
TEST(WheelBackdropTest, GreyCornersWhiteRingAndFullValueDiscAtAnySide) {
  struct Case {
    const char* name;
    QImage wheel;
    int side;
  };
  const Case cases[] = {
      {"its own side", WheelPicture(), 169},
      {"odd", WheelPicture(339), 339},
      {"even", WheelPicture(338), 338},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.wheel.size(), QSize(c.side, c.side));
    const double scale = c.side / 169.0;
    // An even side has no middle pixel: 338 gives 168.5.
    const double centre = (c.side - 1) / 2.0;
    for (int y = 0; y < c.side; ++y) {
      for (int x = 0; x < c.side; ++x) {
        const double distance = std::hypot(x - centre, y - centre);
        const QColor color = c.wheel.pixelColor(x, y);
        if (distance < 81.5 * scale) {
          ASSERT_EQ(std::max({color.red(), color.green(), color.blue()}), 255) << x << "," << y;
        } else if (distance <= 83.5 * scale) {
          ASSERT_EQ(color, QColor(Qt::white)) << x << "," << y;
        } else {
          ASSERT_EQ(color, QColor(191, 191, 191)) << x << "," << y;
        }
      }
    }
    // Rounding up picks a pixel at or beyond full saturation. On the even side the row lies half a
    // pixel off the axis, so green or blue may be slightly above 0.
    const QColor east = c.wheel.pixelColor(static_cast<int>(std::ceil(centre + 79.5 * scale)),
                                           static_cast<int>(centre));
    EXPECT_EQ(east.red(), 255);
    EXPECT_LE(std::max(east.green(), east.blue()), 2);
  }
}

TEST(WheelBackdropTest, ThePointAtAnAngleShowsThatHue) {
  struct Case {
    const char* name;
    double angle;
  };
  const Case cases[] = {{"red, east", 0},    {"yellow", 60},        {"green, north", 120},
                        {"cyan, west", 180}, {"blue", 240},         {"magenta", 300},
                        {"between", 90},     {"near the seam", 350}};
  const QImage wheel = WheelPicture();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const double distance : {40.0, 75.0}) {
      const QColor color = wheel.pixelColor(PointAt(c.angle, distance));
      EXPECT_LT(HueGap(color.hsvHueF() * 360, c.angle), 2.0) << "at distance " << distance;
    }
  }
}

TEST(WheelBackdropTest, SaturationIsTheDistanceOverItsFullLengthAtFullValue) {
  struct Case {
    const char* name;
    QPoint at;
    double saturation;
  };
  // Points snap to whole pixels: a quarter, 19.875, becomes 20 and gives 20 / 79.5 = 0.252, which
  // the tolerance of 0.02 allows for.
  const Case cases[] = {{"centre", {84, 84}, 0},
                        {"a quarter", PointAt(0, 79.5 / 4), 0.25},
                        {"half way", PointAt(200, 39.75), 0.5},
                        {"full length", PointAt(90, 79.5), 1},
                        {"beyond it, inside the ring", PointAt(300, 81), 1}};
  const QImage wheel = WheelPicture();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QColor color = wheel.pixelColor(c.at);
    EXPECT_NEAR(color.hsvSaturationF(), c.saturation, 0.02);
    EXPECT_EQ(color.value(), 255);
  }
}

}  // namespace
}  // namespace tintfolio
