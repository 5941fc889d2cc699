/*
 * Checks the colour PickPictureColor gives for a point: one pixel or the mean of a square around
 * it, laid over a background where it is transparent. A square is cut at the picture's edge, but a
 * point outside the picture gives no colour.
 */
#include "picture/pixel_pick.h"

#include <gtest/gtest.h>

#include "color/color_text.h"

namespace tintfolio {
namespace {

// A 5 × 5 picture whose red level is 10 × x and green level 10 × y, with blue 0, opaque but
// for the pixel at (4, 4).
QImage Ramp() {
  QImage picture(5, 5, QImage::Format_ARGB32);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 5; ++x) picture.setPixel(x, y, qRgba(10 * x, 10 * y, 0, 255));
  }
  picture.setPixel(4, 4, qRgba(255, 0, 0, 128));
  return picture;
}

// Compares as text so that a failure prints hex colours, and a missing colour differs from any
// real one.
std::string TextOf(std::optional<TColor> color) { return color ? HexColorText(*color) : "none"; }

TEST(PixelPickTest, TakesThePixelOrTheMeanOfTheSquareAroundIt) {
  const TColor blue = MakeColor(0, 0, 255);
  struct Case {
    const char* name;
    QPoint point;
    PickArea area;
    TColor background;
    std::optional<TColor> color;
  };
  // In the 5 × 5 case the reds sum to 500. The pixel at (4, 4) gives 128 over black instead of 40,
  // so the mean is 588 / 25 = 23.52, rounded to 24; green gives 460 / 25 = 18.4, so 18. The point
  // at x = -1 has none, although its square would reach columns 0 and 1.
  const Case cases[] = {
      {"one pixel", {1, 3}, PickArea::kOnePixel, blue, MakeColor(10, 30, 0)},
      {"3 × 3 inside", {2, 2}, PickArea::kThreeByThree, blue, MakeColor(20, 20, 0)},
      {"5 × 5 centred", {2, 2}, PickArea::kFiveByFive, MakeColor(0, 0, 0), MakeColor(24, 18, 0)},
      {"3 × 3 at a corner: the four pixels inside",
       {0, 0},
       PickArea::kThreeByThree,
       blue,
       MakeColor(5, 5, 0)},
      {"half transparent over the background",
       {4, 4},
       PickArea::kOnePixel,
       blue,
       MakeColor(128, 0, 127)},
      {"half transparent over white",
       {4, 4},
       PickArea::kOnePixel,
       MakeColor(255, 255, 255),
       MakeColor(255, 127, 127)},
      {"left of the picture", {-1, 2}, PickArea::kFiveByFive, blue, std::nullopt},
      {"below the picture", {2, 5}, PickArea::kOnePixel, blue, std::nullopt},
  };
  const QImage picture = Ramp();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TextOf(PickPictureColor(picture, c.point, c.area, c.background)), TextOf(c.color));
  }
}

TEST(PixelPickTest, AFullyTransparentPixelIsTheBackground) {
  QImage picture(3, 3, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  EXPECT_EQ(PickPictureColor(picture, {1, 1}, PickArea::kThreeByThree, MakeColor(9, 99, 199)),
            MakeColor(9, 99, 199));
}

}  // namespace
}  // namespace tintfolio
