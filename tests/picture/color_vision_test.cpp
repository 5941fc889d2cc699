/*
 * Checks how colours are turned into what a viewer with a given colour vision sees. SeenWith is
 * held against a table of worked examples, then ShowAsSeenWith changes a picture in place and must
 * agree with the same table. Decoded and Encoded repeat the sRGB formulas in floating point, as an
 * independent measure for the 256 levels of red.
 */
#include "picture/color_vision.h"

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>

#include "tests/editor/pixel.h"

namespace tintfolio {
namespace {

struct Case {
  const char* name;
  ColorVision vision;
  TColor color;
  TColor seen;
};

// Worked by hand from the published severity-1.0 matrices: decode, multiply, clamp, encode,
// round half up.
const Case kWorkedExamples[] = {
    {"normal vision keeps every colour", ColorVision::kNormal, MakeColor(200, 120, 60),
     MakeColor(200, 120, 60)},
    {"protan red", ColorVision::kProtan, MakeColor(255, 0, 0), MakeColor(109, 95, 0)},
    {"protan green, red clamped at 1", ColorVision::kProtan, MakeColor(0, 255, 0),
     MakeColor(255, 229, 0)},
    {"protan blue, red clamped at 0", ColorVision::kProtan, MakeColor(0, 0, 255),
     MakeColor(0, 89, 255)},
    {"protan skin", ColorVision::kProtan, MakeColor(200, 120, 60), MakeColor(143, 129, 54)},
    {"deutan red", ColorVision::kDeutan, MakeColor(255, 0, 0), MakeColor(163, 144, 0)},
    {"deutan green", ColorVision::kDeutan, MakeColor(0, 255, 0), MakeColor(239, 214, 58)},
    {"deutan blue", ColorVision::kDeutan, MakeColor(0, 0, 255), MakeColor(0, 61, 251)},
    {"deutan skin", ColorVision::kDeutan, MakeColor(200, 120, 60), MakeColor(162, 147, 60)},
    {"tritan red", ColorVision::kTritan, MakeColor(255, 0, 0), MakeColor(255, 0, 15)},
    {"tritan green", ColorVision::kTritan, MakeColor(0, 255, 0), MakeColor(0, 247, 217)},
    {"tritan blue", ColorVision::kTritan, MakeColor(0, 0, 255), MakeColor(0, 107, 150)},
    {"tritan skin", ColorVision::kTritan, MakeColor(200, 120, 60), MakeColor(218, 103, 107)},
    {"a grey stays itself", ColorVision::kDeutan, GreyColor(128), GreyColor(128)},
    {"black stays black", ColorVision::kTritan, GreyColor(0), GreyColor(0)},
};

TEST(ColorVisionTest, GivesTheWorkedExamples) {
  for (const Case& c : kWorkedExamples) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SeenWith(c.vision, c.color), c.seen);
  }
}

TEST(ColorVisionTest, APictureShowsEachPixelAsSeen) {
  QImage picture(4, 4, QImage::Format_RGB888);
  for (const Case& c : kWorkedExamples) {
    SCOPED_TRACE(c.name);
    picture.fill(QColor(RedOf(c.color), GreenOf(c.color), BlueOf(c.color)));
    // One pixel differs from the fill, so a conversion that reused a single result for the whole
    // picture would fail here.
    picture.setPixel(1, 2, qRgb(10, 20, 30));
    ShowAsSeenWith(c.vision, picture);
    EXPECT_EQ(PixelAt(picture, 0, 0), c.seen);
    EXPECT_EQ(PixelAt(picture, 3, 3), c.seen);
    EXPECT_EQ(PixelAt(picture, 1, 2), SeenWith(c.vision, MakeColor(10, 20, 30)));
  }
}

// Turns an sRGB level into linear light from 0 to 1. Levels up to 10 take the straight part: 10 /
// 255 = 0.0392 lies below 0.04045, 11 / 255 = 0.0431 above it.
double Decoded(int level) {
  const double encoded = level / 255.0;
  return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

// Clamps first, because a matrix row can give a value outside 0 to 1, for which there is no level.
// The cast cuts off the fraction, so adding 0.5 makes it round half up.
int Encoded(double linear) {
  const double v = std::clamp(linear, 0.0, 1.0);
  const double encoded = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
  return static_cast<int>(encoded * 255 + 0.5);
}

// The table lookup that replaces the encoding agrees with the formula across every level, also
// in the steep part near black.
TEST(ColorVisionTest, AgreesWithTheFormulaForEveryLevelOfEachChannel) {
  // The factors that red contributes to the three channels. Green and blue are 0 in this test, so
  // one product a channel is enough. At level 255 they encode to 163, 144 and, clamped from below,
  // 0: the "deutan red" example above.
  const double deutanRed[3] = {0.367322, 0.280085, -0.011820};
  for (int level = 0; level < 256; ++level) {
    const TColor seen = SeenWith(ColorVision::kDeutan, MakeColor(level, 0, 0));
    const double linear = Decoded(level);
    ASSERT_EQ(seen, MakeColor(Encoded(deutanRed[0] * linear), Encoded(deutanRed[1] * linear),
                              Encoded(deutanRed[2] * linear)))
        << "level " << level;
  }
}

}  // namespace
}  // namespace tintfolio
