#include "color/saturation_bounds.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace tintfolio {
namespace {

constexpr int kGridSize = kGridSteps + 1;
constexpr float kStartingDistance = 195075;

int LevelOf(Rgb c) { return UnitToLevel(Luminance(c.r, c.g, c.b)); }

int DistanceFrom(Rgb reference, Rgb c) {
  return ColorDistance(UnitToLevel(static_cast<double>(reference.r) - c.r),
                       UnitToLevel(static_cast<double>(reference.g) - c.g),
                       UnitToLevel(static_cast<double>(reference.b) - c.b));
}

struct GridPoint {
  int i;
  int j;
  Rgb color;
};

// The grid colours at one hue by their level (0..255), converted once for all the searches there.
std::vector<std::vector<GridPoint>> GridByLevel(float h) {
  std::vector<std::vector<GridPoint>> byLevel(256);
  for (int i = 0; i < kGridSize; ++i) {
    for (int j = 0; j < kGridSize; ++j) {
      const Rgb color = HsvToRgb(h, GridFraction(i), GridFraction(j));
      byLevel.at(LevelOf(color)).push_back({i, j, color});
    }
  }
  return byLevel;
}

struct HueCase {
  const char* name;
  float h;
};

// Each sector, its edges and the floats either side of them, and a hue past 360.
const HueCase kHues[] = {
    {"red", 0},
    {"just past red", std::nextafter(0.0f, 1.0f)},
    {"orange", 30},
    {"just below yellow", std::nextafter(60.0f, 0.0f)},
    {"yellow", 60},
    {"yellow-green", 97.3f},
    {"green", 120},
    {"just past green", std::nextafter(120.0f, 360.0f)},
    {"cyan", 180},
    {"azure", 211.9f},
    {"blue", 240},
    {"violet", 277.5f},
    {"magenta", 300},
    {"rose", 341.25f},
    {"just below 360", std::nextafter(360.0f, 0.0f)},
    {"360", 360},
    {"past 360", 437.5f},
};

// Saturations of the grid, between, above 1 (negative reference channels), below 0 and so far
// above 1 that the reference is taken at its limit.
constexpr float kSaturations[] = {0, 0.3f, 0.55f, 1, 1.5f, 4, -2, 30};

TEST(SaturationBoundsTest, HoldEveryGridColorOfTheLevelAndNeverExceedItsDistance) {
  for (const HueCase& hue : kHues) {
    SCOPED_TRACE(hue.name);
    const std::vector<std::vector<GridPoint>> grid = GridByLevel(hue.h);
    int failures = 0;
    for (float s : kSaturations) {
      const Rgb reference = HsvToRgb(hue.h, s, 1);
      for (int level = 0; level <= 255 && failures < 5; ++level) {
        const SaturationBounds bounds = BoundSaturations(hue.h, reference, level);
        for (const GridPoint& point : grid[level]) {
          const int distance = DistanceFrom(reference, point.color);
          const int i = point.i;
          const bool held = bounds.firstValue[i] <= point.j && point.j <= bounds.lastValue[i];
          if (held && bounds.distance[i] <= static_cast<float>(distance)) continue;
          ADD_FAILURE() << "s " << s << " level " << level << " grid (" << i << ", " << point.j
                        << ") distance " << distance << ": values " << bounds.firstValue[i] << ".."
                        << bounds.lastValue[i] << ", bound " << bounds.distance[i];
          ++failures;
        }
      }
    }
  }
}

bool SameBits(const SaturationBounds& a, const SaturationBounds& b) {
  using Bits = std::array<std::uint32_t, SaturationBounds::kLanes>;
  return std::bit_cast<Bits>(a.distance) == std::bit_cast<Bits>(b.distance) &&
         a.firstValue == b.firstValue && a.lastValue == b.lastValue;
}

TEST(SaturationBoundsTest, FourAtATimeGivesTheBitsOfOneAtATime) {
  constexpr float kFar = std::numeric_limits<float>::max();
  const Rgb extremeReferences[] = {{kFar, -kFar, 0.5f}, {-1e30f, 1e30f, 17}, {2, -0.5f, -16.5f}};
  constexpr int kExtremeLevels[] = {-1, 256, 100000, INT_MAX, INT_MIN};
  for (const HueCase& hue : kHues) {
    SCOPED_TRACE(hue.name);
    for (float s : kSaturations) {
      const Rgb reference = HsvToRgb(hue.h, s, 1);
      for (int level = 0; level <= 255; ++level) {
        EXPECT_TRUE(SameBits(BoundSaturations(hue.h, reference, level),
                             BoundSaturationsPlain(hue.h, reference, level)))
            << "s " << s << " level " << level;
      }
      for (int level : kExtremeLevels) {
        EXPECT_TRUE(SameBits(BoundSaturations(hue.h, reference, level),
                             BoundSaturationsPlain(hue.h, reference, level)))
            << "s " << s << " level " << level;
      }
    }
    for (const Rgb& reference : extremeReferences) {
      EXPECT_TRUE(SameBits(BoundSaturations(hue.h, reference, 128),
                           BoundSaturationsPlain(hue.h, reference, 128)))
          << reference.r << ' ' << reference.g << ' ' << reference.b;
    }
  }
}

TEST(SaturationBoundsTest, LevelsNoGridColorHasLeaveNothingToSearch) {
  const struct {
    const char* name;
    int level;
  } cases[] = {
      {"below black", -1},      {"just above white", 256}, {"far above white", 100000},
      {"largest int", INT_MAX}, {"smallest int", INT_MIN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SaturationBounds bounds = BoundSaturations(200, HsvToRgb(200, 0.5f, 1), c.level);
    for (int i = 0; i < kGridSize; ++i) {
      EXPECT_GT(bounds.firstValue[i], bounds.lastValue[i]) << i;
      EXPECT_EQ(bounds.distance[i], std::numeric_limits<float>::infinity()) << i;
    }
  }
}

TEST(SaturationBoundsTest, ReferencesFarOutsideTheGridAreBeyondTheStartingDistance) {
  constexpr float kFar = std::numeric_limits<float>::max();
  const struct {
    const char* name;
    Rgb reference;
  } cases[] = {
      {"far above in one channel", {1, 1e30f, 1}},
      {"far below in one channel", {1, 1, -1e30f}},
      {"largest floats either way", {kFar, -kFar, kFar}},
      {"just past the limit", {0.5f, -17, 0.5f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (int level : {0, 77, 128, 255}) {
      const SaturationBounds bounds = BoundSaturations(120, c.reference, level);
      for (int i = 0; i < kGridSize; ++i) {
        EXPECT_GT(bounds.distance[i], kStartingDistance) << "level " << level << " at " << i;
      }
    }
  }
}

}  // namespace
}  // namespace tintfolio
