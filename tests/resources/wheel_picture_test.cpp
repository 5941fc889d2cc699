#include <gtest/gtest.h>

#include <QColor>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "resources/pictures.h"

namespace tintfolio {
namespace {

QPoint PointAt(double angle, double distance) {
  const double radians = angle * std::numbers::pi / 180;
  return {84 + static_cast<int>(std::lround(distance * std::cos(radians))),
          84 - static_cast<int>(std::lround(distance * std::sin(radians)))};
}

// Hue distance on the circle, in degrees.
double HueGap(double a, double b) {
  const double gap = std::fmod(std::abs(a - b), 360.0);
  return std::min(gap, 360 - gap);
}

TEST(WheelBackdropTest, KeepsItsSizeGreyCornersAndWhiteRing) {
  const QImage wheel = WheelPicture();
  ASSERT_EQ(wheel.size(), QSize(169, 169));
  for (const QPoint corner : {QPoint(0, 0), QPoint(168, 0), QPoint(0, 168), QPoint(168, 168)}) {
    EXPECT_EQ(wheel.pixelColor(corner), QColor(191, 191, 191)) << corner.x() << "," << corner.y();
  }
  for (const QPoint ring : {QPoint(84, 1), QPoint(84, 2), QPoint(1, 84), QPoint(167, 84)}) {
    EXPECT_EQ(wheel.pixelColor(ring), QColor(Qt::white)) << ring.x() << "," << ring.y();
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
