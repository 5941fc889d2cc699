#include "editor/pictures/strip_picture.h"

#include <gtest/gtest.h>

#include "resources/pictures.h"

namespace tintfolio {
namespace {

constexpr QRgb kWindowColor = qRgb(214, 214, 214);
constexpr QRgb kSatBarFrame = qRgb(128, 128, 128);

TEST(StripPictureTest, SatBarRunsFromWhiteToTheHueInsideAGreyFrame) {
  struct Case {
    const char* name;
    float hue;
    int column;
    QRgb color;
  };
  const Case cases[] = {
      {"red, saturation 1/127", 0, 1, qRgb(255, 253, 253)},
      {"red, saturation 125/127", 0, 125, qRgb(255, 4, 4)},
      {"green, saturation 125/127", 120, 125, qRgb(4, 255, 4)},
      {"blue half way", 240, 63, qRgb(129, 129, 255)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage bar = SatBarPicture(c.hue);
    ASSERT_EQ(bar.size(), QSize(127, 6));
    for (int row = 1; row <= 4; ++row) EXPECT_EQ(bar.pixel(c.column, row), c.color) << row;
    for (const QPoint frame :
         {QPoint(c.column, 0), QPoint(c.column, 5), QPoint(0, 2), QPoint(126, 3)}) {
      EXPECT_EQ(bar.pixel(frame), kSatBarFrame) << frame.x() << "," << frame.y();
    }
  }
}

TEST(StripPictureTest, SatBarOfAnotherSizeRunsOverAllItsColumns) {
  struct Case {
    const char* name;
    QSize size;
    int frame;
  };
  const Case cases[] = {{"wider", {255, 6}, 1}, {"twice the pixels", {254, 12}, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage bar = SatBarPicture(0, c.size);
    ASSERT_EQ(bar.size(), c.size);
    const int row = c.size.height() / 2;
    const int last = c.size.width() - 1;
    EXPECT_EQ(bar.pixel(c.frame - 1, row), kSatBarFrame);
    EXPECT_EQ(bar.pixel(last - c.frame + 1, row), kSatBarFrame);
    EXPECT_EQ(bar.pixel(last / 2, c.frame - 1), kSatBarFrame);
    EXPECT_EQ(bar.pixel(c.frame, row), qRgb(255, 255 - 255 * c.frame / c.size.width(),
                                            255 - 255 * c.frame / c.size.width()));
    EXPECT_EQ(qRed(bar.pixel(last - c.frame, row)), 255);
    EXPECT_LE(qGreen(bar.pixel(last - c.frame, row)), 4);
    EXPECT_NE(bar.pixel(last / 2, row), bar.pixel(last / 2 + 1, row));
  }
}

// At two pixels a unit the bar and the marker come drawn at that scale and are placed at twice
// their columns and rows.
TEST(StripPictureTest, AStripOfTwiceThePixelsPlacesBarAndMarkerAtTwiceTheirColumns) {
  const QImage bar = BarPicture(0, {254, 12});
  const QImage marker = MarkerPicture().scaled(18, 16);
  const QImage strip = StripPicture({270, 48}, bar, marker, 63, 2);
  ASSERT_EQ(strip.size(), QSize(270, 48));
  EXPECT_EQ(strip.copy(8, 0, 254, 12).convertToFormat(QImage::Format_RGB888), bar);
  EXPECT_EQ(strip.pixel(7, 5), kWindowColor);
  const QRgb tip = MarkerPicture().pixel(4, 0);
  for (const QPoint at : {QPoint(126 + 8, 12), QPoint(126 + 9, 13)}) {
    EXPECT_EQ(strip.pixel(at), tip) << at.x() << "," << at.y();
  }
  EXPECT_EQ(strip.pixel(126 + 7, 12), kWindowColor);
}

TEST(StripPictureTest, StripShowsTheBarAndTheMarkerClippedToTheStrip) {
  const QImage bar = BarPicture(0);
  const QImage marker = MarkerPicture();
  struct Case {
    const char* name;
    int markerColumn;
    QPoint stripPixel;
    QPoint markerPixel;
  };
  const Case cases[] = {
      {"tip of a marker at the minimum", 0, {4, 6}, {4, 0}},
      {"tip of a marker at the maximum", 127, {131, 6}, {4, 0}},
      {"last visible column of a marker at the maximum", 127, {134, 10}, {7, 4}},
      {"a marker half off the left end", -4, {0, 10}, {4, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage strip = StripPicture({135, 24}, bar, marker, c.markerColumn);
    ASSERT_EQ(strip.size(), QSize(135, 24));
    EXPECT_EQ(strip.pixel(c.stripPixel), marker.pixel(c.markerPixel));
    EXPECT_EQ(strip.pixel(0, 0), kWindowColor);
    EXPECT_EQ(strip.pixel(4, 0), bar.pixel(0, 0));
    EXPECT_EQ(strip.pixel(68, 3), bar.pixel(64, 3));
    EXPECT_EQ(strip.pixel(130, 5), bar.pixel(126, 5));
    EXPECT_EQ(strip.pixel(70, 20), kWindowColor);
  }
}

TEST(StripPictureTest, TransparentBarPartsShowTheWindowColor) {
  const QImage strip = StripPicture({135, 24}, BarPicture(2), MarkerPicture(), 200);
  EXPECT_EQ(strip.pixel(4 + 10, 0), kWindowColor);
  EXPECT_EQ(strip.pixel(4 + 10, 2), qRgb(144, 144, 144));
  for (int x = 0; x < 135; ++x) EXPECT_EQ(strip.pixel(x, 8), kWindowColor) << x;
}

}  // namespace
}  // namespace tintfolio
