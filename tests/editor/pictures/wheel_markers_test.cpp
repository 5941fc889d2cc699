#include "editor/pictures/wheel_markers.h"

#include <gtest/gtest.h>

#include <QPainter>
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

// The legend's marker is the wheel's own: laid over the backdrop, it is the composed wheel around
// the marker, pixel for pixel, at one and at two pixels a unit.
TEST(WheelMarkerTest, TheGlyphIsTheMarkerTheWheelDraws) {
  const WheelMarker marker{.hue = 30, .saturation = 0.5f, .ring = 0x800080, .inner = 0x336699};
  const QColor backdropColor(10, 20, 30);
  for (const double scale : {1.0, 2.0}) {
    SCOPED_TRACE(scale);
    const int side = static_cast<int>(kWheelSide * scale);
    QImage backdrop(side, side, QImage::Format_RGB888);
    backdrop.fill(backdropColor);
    const QImage wheel = ComposeWheel(backdrop, {marker, marker, marker}, scale);

    QImage glyph = WheelMarkerGlyph(marker.ring, marker.inner, scale);
    EXPECT_EQ(glyph.devicePixelRatio(), scale);
    const int last = glyph.width() - 1;
    for (int i = 0; i <= last; ++i) {
      for (const QPoint edge : {QPoint(i, 0), QPoint(i, last), QPoint(0, i), QPoint(last, i)}) {
        EXPECT_EQ(qAlpha(glyph.pixel(edge)), 0) << "the whole marker lies inside the glyph";
      }
    }
    glyph.setDevicePixelRatio(1);
    QImage laid(glyph.size(), QImage::Format_RGB32);
    laid.fill(backdropColor);
    QPainter(&laid).drawImage(0, 0, glyph);
    const QPoint at = WheelMarkerCentre(marker.hue, marker.saturation, WheelGeometryOfSide(side));
    EXPECT_EQ(laid, wheel.copy(at.x() - glyph.width() / 2, at.y() - glyph.height() / 2,
                               glyph.width(), glyph.height()));
  }
}

}  // namespace
}  // namespace tintfolio
