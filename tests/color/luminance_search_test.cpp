#include "color/luminance_search.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace tintfolio {
namespace {

// Both searches must meet every worked example: the reference because the equivalence tests
// trust it, the fast one because the editor uses it.
struct Search {
  const char* name;
  Rgb (*find)(float h, float s, float y, LightnessModel model);
};

void PrintTo(const Search& search, std::ostream* out) { *out << search.name; }

class FindColorByLuminanceTest : public testing::TestWithParam<Search> {
 protected:
  Rgb Find(float h, float s, float y) const {
    return GetParam().find(h, s, y, LightnessModel::kClassic);
  }
};

INSTANTIATE_TEST_SUITE_P(Searches, FindColorByLuminanceTest,
                         testing::Values(Search{"fast", FindColorByLuminance},
                                         Search{"reference", FindColorByLuminanceReference}),
                         [](const testing::TestParamInfo<Search>& info) {
                           return info.param.name;
                         });

struct SearchCase {
  const char* name;
  float h, s, y;
  TColor expected;
};

TEST_P(FindColorByLuminanceTest, WorkedExamplesAndEdges) {
  const SearchCase cases[] = {
      {"light red surface", 0, 1, 0.95f, MakeColor(252, 237, 237)},
      {"red shadow", 0, 1, 0.95f * 0.75f, MakeColor(255, 150, 150)},
      {"red shade", 0, 1, 0.95f * 0.75f * 0.75f, MakeColor(252, 86, 86)},
      {"green tie goes to the lower saturation", 120, 1, 0.3f, MakeColor(1, 130, 1)},
      {"saturation comes out higher than asked", 200, 0.5f, 0.5f, MakeColor(62, 150, 194)},
      {"yellow cannot reach level 1", 60, 1, 0.004f, MakeColor(255, 255, 255)},
      {"red cannot reach level 254", 0, 1, 0.996f, MakeColor(255, 255, 255)},
      {"blue cannot reach level 249", 240, 1, 0.977f, MakeColor(255, 255, 255)},
      {"full luminance is white", 120, 1, 1.0f, MakeColor(255, 255, 255)},
      {"full luminance at yellow is a near-yellow white", 60, 1, 1.0f, MakeColor(255, 255, 252)},
      {"zero luminance is black", 0, 1, 0, MakeColor(0, 0, 0)},
      {"zero luminance at blue keeps a trace of blue", 240, 1, 0, MakeColor(0, 0, 3)},
      {"hue 360 matches hue 0", 360, 1, 0.95f, MakeColor(252, 237, 237)},
      {"white reference gives a faint tint", 0, 0, 0.5f, MakeColor(133, 126, 126)},
  };
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ColorFromRgb(Find(c.h, c.s, c.y)), c.expected);
  }
}

// The grid point (i, j) as the search forms it: each index times the float 0.01, stored.
Rgb GridColor(float h, int i, int j) {
  return HsvToRgb(h, static_cast<float>(i * static_cast<double>(0.01f)),
                  static_cast<float>(j * static_cast<double>(0.01f)));
}

TEST_P(FindColorByLuminanceTest, ReturnsTheChosenGridPointExactly) {
  struct Case {
    const char* name;
    float h, s, y;
    int i, j;
  };
  const Case cases[] = {
      {"light red surface", 0, 1, 0.95f, 6, 99},
      {"red shadow", 0, 1, 0.95f * 0.75f, 41, 100},
      {"red shade", 0, 1, 0.95f * 0.75f * 0.75f, 66, 99},
      {"green tie: (99, 51) comes before (100, 51)", 120, 1, 0.3f, 99, 51},
      {"cyan-blue", 200, 0.5f, 0.5f, 68, 76},
      {"black at blue: the first of the equally near", 240, 1, 0, 91, 1},
      {"full luminance at yellow", 60, 1, 1.0f, 1, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Find(c.h, c.s, c.y), GridColor(c.h, c.i, c.j));
  }
}

TEST_P(FindColorByLuminanceTest, SaturationAboveOneStaysInsideTheGrid) {
  const Rgb c = Find(0, 1.5f, 0.5f);
  for (float channel : {c.r, c.g, c.b}) {
    EXPECT_GE(channel, 0.0f);
    EXPECT_LE(channel, 1.0f);
  }
  EXPECT_EQ(UnitToLevel(Luminance(c.r, c.g, c.b)), UnitToLevel(0.5f));
}

TEST_P(FindColorByLuminanceTest, HitsTheTargetLevelWheneverItAnswersWithAColor) {
  for (float h : {0.0f, 45.5f, 120.0f, 200.0f, 300.0f, 359.9f}) {
    for (int level = 0; level <= 255; level += 3) {
      const float y = static_cast<float>(level / 255.0);
      const Rgb c = Find(h, 0.8f, y);
      if (c == Rgb{1, 1, 1}) continue;
      ASSERT_EQ(UnitToLevel(Luminance(c.r, c.g, c.b)), UnitToLevel(y)) << h << ' ' << level;
    }
  }
}

// Inputs far outside their ranges, which files and the command line can carry, give a defined
// colour: no float reaches an int conversion out of range and no distance overflows.
// Saturations this far out leave every candidate farther than white, and luminances no grid colour
// has give white (a NaN one is level 0, as UnitToLevel reads it); a hue beyond int's count of
// sectors, or NaN, is searched at the start of the sector where SplitHue stops.
TEST_P(FindColorByLuminanceTest, ExtremeInputsGiveDefinedColors) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  constexpr float kLargest = std::numeric_limits<float>::max();
  const TColor white = MakeColor(255, 255, 255);
  const SearchCase cases[] = {
      {"NaN luminance is level 0", 0, 1, kNaN, MakeColor(0, 0, 0)},
      {"huge luminance", 0, 1, 1e38f, white},
      {"minus infinite luminance", 120, 1, -kInfinity, white},
      {"huge saturation", 0, 1e38f, 0.5f, white},
      {"largest saturation", 200, kLargest, 0.3f, white},
      {"infinite saturation", 0, kInfinity, 0.5f, white},
      {"minus huge saturation", 0, -1e38f, 0.5f, white},
      {"saturation past the bound", 30, 1001, 0.5f, white},
  };
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ColorFromRgb(Find(c.h, c.s, c.y)), c.expected);
  }
  struct HueCase {
    const char* name;
    float h;
    float sameAs;
  };
  const HueCase hues[] = {
      {"NaN hue", kNaN, 0},
      {"infinite hue", kInfinity, 60},
      {"largest hue", kLargest, 60},
      {"minus 1e38", -1e38f, 300},
  };
  for (const HueCase& c : hues) {
    SCOPED_TRACE(c.name);
    for (const float y : {0.95f, 0.5f, 0.1f}) {
      EXPECT_EQ(ColorFromRgb(Find(c.h, 0.8f, y)), ColorFromRgb(Find(c.sameAs, 0.8f, y))) << y;
    }
  }
}

}  // namespace
}  // namespace tintfolio
