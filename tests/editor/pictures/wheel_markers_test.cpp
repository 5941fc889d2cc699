#include "editor/pictures/wheel_markers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace tintfolio {
namespace {

// A hue offset added to a huge hue overflows to infinity, whose cosine is NaN; the marker's pixel
// is defined all the same and lies on the wheel's picture.
TEST(WheelMarkerTest, ExtremeHuesAndSaturationsGiveAPixelOnThePicture) {
  constexpr float kLargest = std::numeric_limits<float>::max();
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  for (const float hue : {0.0f, kLargest, -kLargest, kInfinity, -kInfinity, kNaN}) {
    for (const float saturation : {0.5f, kLargest, -kLargest, kInfinity, kNaN}) {
      SCOPED_TRACE(testing::Message() << hue << ' ' << saturation);
      const QPoint at = WheelMarkerCentre(hue, saturation);
      EXPECT_GE(std::min(at.x(), at.y()), 0);
      EXPECT_LE(std::max(at.x(), at.y()), 2 * kWheelCentre);
    }
  }
}

}  // namespace
}  // namespace tintfolio
