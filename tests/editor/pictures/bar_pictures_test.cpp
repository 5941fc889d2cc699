#include <gtest/gtest.h>

#include <QColor>
#include <cmath>
#include <set>

#include "resources/pictures.h"

namespace tintfolio {
namespace {

constexpr QRgb kFrameGrey = qRgb(144, 144, 144);

std::set<int> OpaqueColumns(const QImage& picture, int row) {
  std::set<int> columns;
  for (int x = 0; x < picture.width(); ++x) {
    if (qAlpha(picture.pixel(x, row)) == 255) columns.insert(x);
  }
  return columns;
}

std::set<int> Span(int first, int last) {
  std::set<int> columns;
  for (int x = first; x <= last; ++x) columns.insert(x);
  return columns;
}

TEST(BarPicturesTest, GreyRampPassesThroughItsLevelsInsideTheFrame) {
  const QImage ramp = BarPicture(0);
  ASSERT_EQ(ramp.size(), QSize(127, 6));
  EXPECT_FALSE(ramp.hasAlphaChannel());
  for (const QPoint frame : {QPoint(0, 0), QPoint(63, 0), QPoint(126, 3), QPoint(40, 5)}) {
    EXPECT_EQ(ramp.pixel(frame), kFrameGrey) << frame.x() << "," << frame.y();
  }
  const int columns[] = {1, 16, 32, 48, 63, 78, 94, 110, 125};
  const int levels[] = {0, 20, 51, 88, 126, 164, 202, 233, 254};
  for (int k = 0; k < 9; ++k) {
    for (int row = 1; row <= 4; ++row) {
      EXPECT_EQ(ramp.pixel(columns[k], row), qRgb(levels[k], levels[k], levels[k]))
          << "column " << columns[k] << " row " << row;
    }
  }
}

TEST(BarPicturesTest, HueRampRisesThroughTheHuesAtFullValue) {
  const QImage ramp = BarPicture(1);
  ASSERT_EQ(ramp.size(), QSize(127, 6));
  EXPECT_EQ(ramp.pixel(0, 2), kFrameGrey);
  EXPECT_EQ(ramp.pixel(70, 0), kFrameGrey);
  struct Case {
    const char* name;
    int column;
    double hue;
  };
  const Case cases[] = {{"red at the left end", 1, 4.7},
                        {"yellow", 20, 60},
                        {"green", 42, 120},
                        {"cyan", 63, 180},
                        {"blue", 84, 240},
                        {"magenta", 104, 300},
                        {"red at the right end", 125, 355.3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int row = 1; row <= 4; ++row) {
      const QColor color = QColor::fromRgb(ramp.pixel(c.column, row));
      EXPECT_NEAR(color.hsvHueF() * 360, c.hue, 5.0) << "row " << row;
      EXPECT_GE(color.hsvSaturationF(), 0.86) << "row " << row;
      EXPECT_EQ(color.value(), 255) << "row " << row;
    }
  }
}

TEST(BarPicturesTest, ScalesAreALineWithFullHeightTicksOnATransparentGround) {
  struct Case {
    const char* name;
    int index;
    std::set<int> ticks;
  };
  const Case cases[] = {{"centre scale", 2, {0, 63, 126}},
                        {"quarter scale", 3, {0, 31, 63, 95, 126}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage scale = BarPicture(c.index);
    ASSERT_EQ(scale.size(), QSize(127, 6));
    for (const int row : {0, 1, 4, 5}) EXPECT_EQ(OpaqueColumns(scale, row), c.ticks) << row;
    for (const int row : {2, 3}) EXPECT_EQ(OpaqueColumns(scale, row), Span(0, 126)) << row;
    for (const int x : c.ticks) EXPECT_EQ(scale.pixel(x, 0), kFrameGrey) << x;
    EXPECT_EQ(scale.pixel(50, 2), kFrameGrey);
  }
}

// A bar of another size spreads the same drawing over its columns; one twice as tall (for a
// screen of two pixels a unit) doubles its frame, line and ticks rather than its columns.
TEST(BarPicturesTest, BarsOfAnotherSizeAreDrawnAtThatSize) {
  struct Case {
    const char* name;
    QSize size;
    int frame;  // pixels of frame on each side
  };
  const Case cases[] = {{"the default size", {127, 6}, 1},
                        {"wider", {255, 6}, 1},
                        {"twice the pixels", {254, 12}, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int last = c.size.width() - 1;
    const int middleRow = c.size.height() / 2;
    const QImage grey = BarPicture(0, c.size);
    ASSERT_EQ(grey.size(), c.size);
    EXPECT_EQ(grey.pixel(c.frame - 1, middleRow), kFrameGrey);
    EXPECT_EQ(grey.pixel(last - c.frame + 1, middleRow), kFrameGrey);
    EXPECT_EQ(grey.pixel(last / 2, c.frame - 1), kFrameGrey);
    EXPECT_EQ(grey.pixel(c.frame, middleRow), qRgb(0, 0, 0));
    EXPECT_EQ(grey.pixel(last - c.frame, middleRow), qRgb(254, 254, 254));
    EXPECT_NEAR(qRed(grey.pixel(last / 2, middleRow)), 126, 2);
    // Every inner column has its own level on the steep middle of the ramp: drawn, not enlarged.
    EXPECT_NE(grey.pixel(last / 2, middleRow), grey.pixel(last / 2 + 1, middleRow));

    const QImage hue = BarPicture(1, c.size);
    EXPECT_NEAR(QColor::fromRgb(hue.pixel(last / 2, middleRow)).hsvHueF() * 360, 180, 3);

    const QImage scale = BarPicture(3, c.size);
    const int tickRow = c.size.height() - 1;
    std::set<int> ticks;
    for (const int tick : {0, 31, 63, 95, 126}) {
      const int left = static_cast<int>(std::lround(tick * (c.size.width() - c.frame) / 126.0));
      for (int x = left; x < left + c.frame; ++x) ticks.insert(x);
    }
    EXPECT_EQ(OpaqueColumns(scale, tickRow), ticks);
    EXPECT_EQ(OpaqueColumns(scale, 2 * c.frame), Span(0, last));
    EXPECT_EQ(OpaqueColumns(scale, 2 * c.frame - 1), ticks);
  }
}

TEST(BarPicturesTest, MarkerIsAnUpwardPentagonWithItsTipAtColumnFour) {
  const QImage marker = MarkerPicture();
  ASSERT_EQ(marker.size(), QSize(9, 8));
  const std::set<int> rows[] = {Span(4, 4), Span(3, 5), Span(2, 6), Span(1, 7),
                                Span(0, 8), Span(0, 8), Span(0, 8), Span(1, 7)};
  for (int y = 0; y < 8; ++y) EXPECT_EQ(OpaqueColumns(marker, y), rows[y]) << "row " << y;

  struct Case {
    const char* name;
    QPoint at;
    QRgb color;
  };
  const Case cases[] = {
      {"dark tip", {4, 0}, qRgb(89, 89, 89)},
      {"light outline on the left", {0, 4}, qRgb(144, 144, 144)},
      {"dark outline on the right", {8, 5}, qRgb(89, 89, 89)},
      {"dark outline along the bottom", {4, 7}, qRgb(89, 89, 89)},
      {"near-white body", {4, 4}, qRgb(245, 245, 242)},
      {"light green upper-left edge", {2, 3}, qRgb(136, 223, 135)},
      {"green upper-right edge", {6, 3}, qRgb(44, 184, 42)},
      {"green lower band", {4, 6}, qRgb(44, 184, 42)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(marker.pixel(c.at), c.color);
  }
}

}  // namespace
}  // namespace tintfolio
