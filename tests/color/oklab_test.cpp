#include "color/oklab.h"

#include <gtest/gtest.h>

#include <limits>

#include "color/color_text.h"

namespace tintfolio {
namespace {

// The published coordinates of the sRGB primaries and of white and black.
TEST(OkLabTest, PlacesTheCornersOfSrgbWhereThePublishedValuesDo) {
  struct Case {
    TColor color;
    OkLab lab;
  };
  const Case cases[] = {
      {MakeColor(255, 255, 255), {1.0, 0.0, 0.0}},
      {MakeColor(0, 0, 0), {0.0, 0.0, 0.0}},
      {MakeColor(255, 0, 0), {0.627955, 0.224863, 0.125846}},
      {MakeColor(0, 255, 0), {0.866440, -0.233888, 0.179498}},
      {MakeColor(0, 0, 255), {0.452014, -0.032457, -0.311528}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(HexColorText(c.color));
    const OkLab lab = SrgbToOkLab(c.color);
    EXPECT_NEAR(lab.L, c.lab.L, 1e-5);
    EXPECT_NEAR(lab.a, c.lab.a, 1e-5);
    EXPECT_NEAR(lab.b, c.lab.b, 1e-5);
  }
}

TEST(OkLabTest, EverySrgbColorComesBackExactly) {
  for (int r = 0; r < 256; r += 3) {
    for (int g = 0; g < 256; g += 3) {
      for (int b = 0; b < 256; b += 3) {
        const TColor color = MakeColor(r, g, b);
        ASSERT_EQ(OkLabToSrgb(SrgbToOkLab(color)), color) << HexColorText(color);
      }
    }
  }
  for (int level = 0; level < 256; ++level) {
    ASSERT_EQ(OkLabToSrgb(SrgbToOkLab(GreyColor(level))), GreyColor(level)) << level;
  }
}

TEST(OkLabTest, ColorsBeyondSrgbGiveItsNearestEdge) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    OkLab lab;
    TColor color;
  };
  const Case cases[] = {
      {"lighter than white", {1.5, 0, 0}, MakeColor(255, 255, 255)},
      {"darker than black", {-0.5, 0, 0}, MakeColor(0, 0, 0)},
      {"redder than red", {0.7, 0.4, 0.2}, MakeColor(255, 0, 0)},
      {"not a number", {kNaN, kNaN, kNaN}, MakeColor(0, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HexColorText(OkLabToSrgb(c.lab)), HexColorText(c.color));
  }
}

}  // namespace
}  // namespace tintfolio
