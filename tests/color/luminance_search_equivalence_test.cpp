#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "color/luminance_search.h"

namespace tintfolio {
namespace {

constexpr int kGridSteps = 100;

float GridFraction(int index) { return static_cast<float>(index * static_cast<double>(0.01f)); }

bool SameBits(Rgb a, Rgb b) {
  return std::bit_cast<std::array<std::uint32_t, 3>>(a) ==
         std::bit_cast<std::array<std::uint32_t, 3>>(b);
}

testing::AssertionResult FindsTheReferenceColor(float h, float s, float y) {
  const Rgb fast = FindColorByLuminance(h, s, y);
  const Rgb reference = FindColorByLuminanceReference(h, s, y);
  if (SameBits(fast, reference)) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << "h " << h << " s " << s << " y " << y << ": fast (" << fast.r << ", " << fast.g << ", "
         << fast.b << ") reference (" << reference.r << ", " << reference.g << ", " << reference.b
         << ")";
}

// Where HsvToRgb changes sector, and the floats either side; 0 and 360 are among them.
std::vector<float> SectorEdgeHues() {
  std::vector<float> hues;
  for (int edge = 0; edge <= 360; edge += 60) {
    const float h = static_cast<float>(edge);
    if (edge > 0) hues.push_back(std::nextafter(h, 0.0f));
    hues.push_back(h);
    if (edge < 360) hues.push_back(std::nextafter(h, 360.0f));
  }
  return hues;
}

// The float furthest towards `outward` that UnitToLevel still takes to the level, searched from a
// float near the level's boundary.
float EdgeOfLevel(int level, float nearBoundary, float outward) {
  const float inward = outward < nearBoundary ? 2.0f : -1.0f;
  float y = nearBoundary;
  while (UnitToLevel(y) != level) y = std::nextafter(y, inward);
  while (UnitToLevel(std::nextafter(y, outward)) == level) y = std::nextafter(y, outward);
  return y;
}

// The lowest and highest luminance of a level, and its middle.
std::array<float, 3> LuminancesOfLevel(int level) {
  const float low =
      level == 0 ? 0.0f : EdgeOfLevel(level, static_cast<float>((level - 0.5) / 255), -1.0f);
  const float high = EdgeOfLevel(level, static_cast<float>((level + 0.5) / 255), 2.0f);
  return {low, static_cast<float>(level / 255.0), high};
}

// The search relies on this: within one grid saturation, no channel and no luminance level
// falls as the value index grows.
TEST(GridColumnTest, LevelsNeverFallAsTheValueGrows) {
  std::vector<float> hues = SectorEdgeHues();
  for (int quarter = 0; quarter <= 4 * 360; quarter += 3) hues.push_back(quarter * 0.25f);
  for (float h : hues) {
    for (int i = 0; i <= kGridSteps; ++i) {
      Rgb previous = HsvToRgb(h, GridFraction(i), 0);
      for (int j = 1; j <= kGridSteps; ++j) {
        const Rgb next = HsvToRgb(h, GridFraction(i), GridFraction(j));
        ASSERT_TRUE(next.r >= previous.r && next.g >= previous.g && next.b >= previous.b)
            << h << ' ' << i << ' ' << j;
        ASSERT_LE(UnitToLevel(Luminance(previous.r, previous.g, previous.b)),
                  UnitToLevel(Luminance(next.r, next.g, next.b)))
            << h << ' ' << i << ' ' << j;
        previous = next;
      }
    }
  }
}

// Several thousand inputs: every level (and the one past white) at its two edges and middle,
// each with hues and saturations drawn at random, some on the sector edges and the grid.
TEST(FindColorByLuminanceEquivalenceTest, MatchesTheReferenceOnRandomInputs) {
  std::mt19937 random(20261215);
  const std::vector<float> edgeHues = SectorEdgeHues();
  std::uniform_int_distribution<std::size_t> anyEdgeHue(0, edgeHues.size() - 1);
  std::uniform_real_distribution<float> anyHue(0, 360);
  std::uniform_int_distribution<int> anyGridIndex(0, kGridSteps);
  std::uniform_real_distribution<float> anySaturation(0, 1.5f);

  for (int level = 0; level <= 256; ++level) {
    for (float y : LuminancesOfLevel(level)) {
      for (int draw = 0; draw < 6; ++draw) {
        const float h = draw % 3 == 0 ? edgeHues[anyEdgeHue(random)] : anyHue(random);
        const float s = draw % 2 == 0 ? GridFraction(anyGridIndex(random)) : anySaturation(random);
        ASSERT_TRUE(FindsTheReferenceColor(h, s, y));
      }
    }
  }
}

// Below hue 0 a grid channel can fall as the value grows, and far from 0..1 saturations put the
// reference channels well outside the grid's.
TEST(FindColorByLuminanceEquivalenceTest, MatchesTheReferenceOutsideTheUsualInputs) {
  const struct {
    const char* name;
    float h, s;
  } cases[] = {
      {"negative zero hue", -0.0f, 1},
      {"hue just below 0", std::nextafter(0.0f, -1.0f), 1},
      {"hue -30", -30, 0.8f},
      {"hue -60", -60, 1},
      {"hue -250.5", -250.5f, 0.5f},
      {"saturation -1", 30, -1},
      {"saturation -0.25", 150, -0.25f},
      {"saturation 2.5", 210, 2.5f},
      {"saturation 4", 330, 4},
      {"saturation 30", 90, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (int level = 0; level <= 256; level += 3) {
      ASSERT_TRUE(FindsTheReferenceColor(c.h, c.s, static_cast<float>(level / 255.0)));
    }
  }
}

TEST(FindColorByLuminanceEquivalenceTest, MatchesTheReferenceOnACoarseSweep) {
  int differences = 0;
  testing::AssertionResult firstDifference = testing::AssertionSuccess();
  for (int hue = 0; hue <= 360; hue += 45) {
    for (float s : {0.0f, 0.5f, 1.0f, 1.5f}) {
      for (int level = 0; level <= 255; ++level) {
        const float y = static_cast<float>(level / 255.0);
        testing::AssertionResult same = FindsTheReferenceColor(static_cast<float>(hue), s, y);
        if (!same && differences++ == 0) firstDifference = same;
      }
    }
  }
  EXPECT_EQ(differences, 0) << "first at " << firstDifference.message();
}

}  // namespace
}  // namespace tintfolio
