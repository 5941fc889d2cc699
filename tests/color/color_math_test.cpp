#include "color/color_math.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace tintfolio {
namespace {

TEST(RgbToHsvTest, KnownColors) {
  struct Case {
    const char* name;
    Rgb in;
    Hsv expected;
  };
  const Case cases[] = {
      {"black", {0, 0, 0}, {0, 0, 0}},
      {"grey", {0.5f, 0.5f, 0.5f}, {0, 0, 0.5f}},
      {"red", {1, 0, 0}, {0, 1, 1}},
      {"yellow takes the red branch", {1, 1, 0}, {60, 1, 1}},
      {"green", {0, 1, 0}, {120, 1, 1}},
      {"blue", {0, 0, 1}, {240, 1, 1}},
      {"magenta wraps -60", {1, 0, 1}, {300, 1, 1}},
      {"dark cyan", {0, 0.5f, 0.5f}, {180, 1, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RgbToHsv(c.in.r, c.in.g, c.in.b), c.expected);
  }
}

TEST(HsvToRgbTest, SectorsAndUnclampedValues) {
  struct Case {
    const char* name;
    Hsv in;
    Rgb expected;
  };
  const Case cases[] = {
      {"red", {0, 1, 1}, {1, 0, 0}},
      {"hue 360 is hue 0", {360, 1, 1}, {1, 0, 0}},
      {"yellow", {60, 1, 1}, {1, 1, 0}},
      {"cyan", {180, 1, 1}, {0, 1, 1}},
      {"magenta", {300, 1, 1}, {1, 0, 1}},
      {"half orange", {30, 1, 1}, {1, 0.5f, 0}},
      {"grey ignores hue", {123, 0, 0.4f}, {0.4f, 0.4f, 0.4f}},
      {"saturation above 1 is not clamped", {0, 1.5f, 1}, {1, -0.5f, -0.5f}},
      {"value above 1 is not clamped", {0, 0, 1.5f}, {1.5f, 1.5f, 1.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HsvToRgb(c.in.h, c.in.s, c.in.v), c.expected);
  }
}

TEST(HsvToRgbTest, RoundTripsThroughRgbToHsvOnTheByteCube) {
  for (int r = 0; r < 256; r += 15) {
    for (int g = 0; g < 256; g += 15) {
      for (int b = 0; b < 256; b += 15) {
        const Rgb in{r / 255.0f, g / 255.0f, b / 255.0f};
        const Hsv hsv = RgbToHsv(in.r, in.g, in.b);
        const Rgb back = HsvToRgb(hsv.h, hsv.s, hsv.v);
        ASSERT_EQ(ColorFromRgb(back), ColorFromRgb(in)) << r << ' ' << g << ' ' << b;
      }
    }
  }
}

TEST(SplitHueTest, SectorsAndFractions) {
  struct Case {
    const char* name;
    float h;
    int index;
    float fraction;
  };
  const Case cases[] = {
      {"red", 0, 0, 0},
      {"half way to yellow", 30, 0, 0.5f},
      {"yellow starts sector 1", 60, 1, 0},
      {"just below yellow", std::nextafter(60.0f, 0.0f), 0, 0.99999994f},
      {"magenta end", 330, 5, 0.5f},
      {"hue 360 is sector 0", 360, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const HueSector hue = SplitHue(c.h);
    EXPECT_EQ(hue.index, c.index);
    EXPECT_EQ(hue.fraction, c.fraction);
  }
}

bool SameBits(Rgb a, Rgb b) {
  return std::bit_cast<std::array<std::uint32_t, 3>>(a) ==
         std::bit_cast<std::array<std::uint32_t, 3>>(b);
}

TEST(ValueRampTest, GivesHsvToRgbBitForBitIncludingTheGreys) {
  for (float h :
       {0.0f, 17.3f, std::nextafter(60.0f, 0.0f), 60.0f, 179.75f, 240.0f, 359.9f, 360.0f}) {
    const HueSector hue = SplitHue(h);
    for (float s : {0.0f, 0.01f, 0.37f, 0.99f, 1.0f, 1.5f}) {
      const ValueRamp ramp(hue, s);
      for (float v : {0.0f, 0.01f, 0.29f, 0.5f, 0.83f, 1.0f, 1.2f}) {
        ASSERT_TRUE(SameBits(ramp.At(v), HsvToRgb(h, s, v))) << h << ' ' << s << ' ' << v;
      }
    }
  }
}

TEST(LuminanceTest, UsesTheFloatWeightsUnrounded) {
  EXPECT_DOUBLE_EQ(Luminance(1, 1, 1), 0.99999998509883881);
  EXPECT_LT(Luminance(1, 1, 1), 1.0);
  EXPECT_EQ(UnitToLevel(Luminance(1, 1, 1)), 255);
  EXPECT_EQ(Luminance(1, 0, 0), static_cast<double>(0.3f));
}

TEST(UnitToLevelTest, RoundsHalfUpAndTruncatesTowardZero) {
  struct Case {
    double in;
    int expected;
  };
  const Case cases[] = {{0.5, 128},  {1.0, 255},   {0.998, 254}, {0.0, 0},      {1.002, 256},
                        {-0.003, 0}, {-0.006, -1}, {-0.0051, 0}, {-0.0102, -2}, {0.5 / 255, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(UnitToLevel(c.in), c.expected);
  }
}

TEST(ColorDistanceTest, WeightsSquaresAndRoundsHalfUp) {
  struct Case {
    int dr, dg, db;
    int expected;
  };
  const Case cases[] = {{255, 255, 255, 65025}, {1, 0, 0, 0},  {0, 0, 2, 0},     {0, 1, 0, 1},
                        {0, 0, 3, 1},           {-2, 0, 0, 1}, {0, 125, 0, 9219}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dr << ' ' << c.dg << ' ' << c.db);
    EXPECT_EQ(ColorDistance(c.dr, c.dg, c.db), c.expected);
  }
}

TEST(ColorTest, PacksRedInTheLowByte) {
  EXPECT_EQ(MakeColor(252, 237, 237), 0xEDEDFCu);
  EXPECT_EQ(GreyColor(128), 0x808080u);
  EXPECT_EQ(MakeColor(256, -1, 1), 0x01FF00u);
  EXPECT_EQ(RedOf(0x5656FC), 252);
  EXPECT_EQ(GreenOf(0x5656FC), 86);
  EXPECT_EQ(BlueOf(0x5656FC), 86);
}

}  // namespace
}  // namespace tintfolio
