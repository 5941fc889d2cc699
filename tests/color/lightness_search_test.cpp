#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <vector>

#include "color/grid_lightness.h"
#include "color/lightness.h"
#include "color/luminance_search.h"
#include "color/nearest_tone.h"
#include "color/tones.h"

namespace tintfolio {
namespace {

// The two perceptual lightnesses written out from their definitions, apart from the code.
double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double LiteralOkLabLr(Rgb color) {
  const double r = Linear(color.r);
  const double g = Linear(color.g);
  const double b = Linear(color.b);
  const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
  const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
  const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
  const double lightness = 0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s;
  const double k1 = 0.206;
  const double k2 = 0.03;
  const double k3 = (1 + k1) / (1 + k2);
  const double k = k3 * lightness - k1;
  return (k + std::sqrt(k * k + 4 * k2 * k3 * lightness)) / 2;
}

double LiteralCieL(Rgb color) {
  const double y = 0.2126 * Linear(color.r) + 0.7152 * Linear(color.g) + 0.0722 * Linear(color.b);
  const double delta = 6.0 / 29.0;
  const double f = y > delta * delta * delta ? std::cbrt(y) : y / (3 * delta * delta) + 4.0 / 29.0;
  return (116 * f - 16) / 100;
}

int LiteralLevel(Rgb color, LightnessModel model) {
  switch (model) {
    case LightnessModel::kOkLab:
      return UnitToLevel(LiteralOkLabLr(color));
    case LightnessModel::kCieLab:
      return UnitToLevel(LiteralCieL(color));
    default:
      return UnitToLevel(Luminance(color.r, color.g, color.b));
  }
}

float GridFraction(int index) { return static_cast<float>(index * static_cast<double>(0.01f)); }

// The search as its definition reads: every grid colour of the target level, the first nearest
// to the reference; where none has the level, the perceptual models take the nearest level one
// has (the lower on a tie), the classic one gives white.
Rgb LiteralSearch(float h, float s, float y, LightnessModel model) {
  std::vector<int> levels;
  for (int i = 0; i <= 100; ++i) {
    for (int j = 0; j <= 100; ++j) {
      levels.push_back(LiteralLevel(HsvToRgb(h, GridFraction(i), GridFraction(j)), model));
    }
  }
  int target = UnitToLevel(y);
  if (model != LightnessModel::kClassic) {
    int nearest = levels.front();
    for (const int level : levels) {
      const long long gap = std::llabs(static_cast<long long>(level) - target);
      const long long nearestGap = std::llabs(static_cast<long long>(nearest) - target);
      if (gap < nearestGap || (gap == nearestGap && level < nearest)) nearest = level;
    }
    target = nearest;
  }
  const Rgb reference = HsvToRgb(h, s, 1.0f);
  Rgb best{1, 1, 1};
  int bestDistance = 195075;
  for (int i = 0; i <= 100; ++i) {
    for (int j = 0; j <= 100; ++j) {
      if (levels[i * 101 + j] != target) continue;
      const Rgb c = HsvToRgb(h, GridFraction(i), GridFraction(j));
      const int distance = ColorDistance(UnitToLevel(static_cast<double>(reference.r) - c.r),
                                         UnitToLevel(static_cast<double>(reference.g) - c.g),
                                         UnitToLevel(static_cast<double>(reference.b) - c.b));
      if (distance < bestDistance) {
        best = c;
        bestDistance = distance;
      }
    }
  }
  return best;
}

bool SameBits(Rgb a, Rgb b) {
  return std::bit_cast<std::array<std::uint32_t, 3>>(a) ==
         std::bit_cast<std::array<std::uint32_t, 3>>(b);
}

// Fixed random parameters, the same on every machine: saturations past 1 and dark shades
// included, where levels go unreached.
ToneParams RandomParams(std::mt19937& engine) {
  const auto unit = [&engine] { return static_cast<float>(engine() / 4294967296.0); };
  return {unit(),        0.2f + 0.8f * unit(), 0.2f + 0.8f * unit(),
          360 * unit(),  60 * unit() - 30,     60 * unit() - 30,
          1.2f * unit(), 0.6f * unit() - 0.3f, 0.6f * unit() - 0.3f};
}

TEST(LightnessSearchTest, DerivesTheLiteralSearchesColorsInEveryModel) {
  std::mt19937 engine(20261218);
  for (int n = 0; n < 200; ++n) {
    const ToneParams params = RandomParams(engine);
    for (const LightnessModel model : kLightnessModels) {
      const DerivedTones tones = DeriveTones(params, model);
      for (int tone = kSurface; tone <= kShade; ++tone) {
        const DerivedTone& t = tones[tone];
        SCOPED_TRACE(testing::Message()
                     << "set " << n << " " << LightnessModelName(model) << " tone " << tone
                     << ": h " << t.h << " s " << t.s << " y " << t.y);
        EXPECT_TRUE(SameBits(t.color, LiteralSearch(t.h, t.s, t.y, model)));
      }
    }
  }
}

TEST(LightnessSearchTest, LevelsNoGridColorReachesTakeTheNearestLevelOneDoes) {
  // Dark OKLab and CIE L* levels that no grey and few colours reach, at hues of each sector.
  for (const LightnessModel model : {LightnessModel::kOkLab, LightnessModel::kCieLab}) {
    for (const float h : {0.0f, 75.0f, 130.0f, 200.0f, 250.0f, 330.0f}) {
      for (int level = 1; level <= 12; ++level) {
        const float y = static_cast<float>(level / 255.0);
        SCOPED_TRACE(testing::Message()
                     << LightnessModelName(model) << " h " << h << " level " << level);
        EXPECT_TRUE(
            SameBits(FindColorByLuminance(h, 1.0f, y, model), LiteralSearch(h, 1.0f, y, model)));
      }
    }
  }
}

// Numbers from a file may be any finite float: the levels they ask for lie far beyond 0..255.
TEST(LightnessSearchTest, TheLargestFiniteParametersGiveTheLiteralColors) {
  const float big = std::numeric_limits<float>::max();
  const ToneParams cases[] = {{big, big, big, big, big, big, big, big, big},
                              {-big, -big, -big, -big, -big, -big, -big, -big, -big},
                              {0.5f, 1, 1, 359.99f, 180, -180, 1e30f, -1e30f, 1e30f}};
  for (const ToneParams& params : cases) {
    for (const LightnessModel model : {LightnessModel::kOkLab, LightnessModel::kCieLab}) {
      const DerivedTones tones = DeriveTones(params, model);
      for (const DerivedTone& t : tones) {
        SCOPED_TRACE(testing::Message()
                     << LightnessModelName(model) << ": h " << t.h << " s " << t.s << " y " << t.y);
        EXPECT_TRUE(SameBits(t.color, LiteralSearch(t.h, t.s, t.y, model)));
      }
      for (const ToneIndex tone : {kSurface, kShadow, kShade}) {
        const NearestTone nearest = FindNearestTone(params, tone, MakeColor(20, 200, 90), model);
        EXPECT_EQ(ColorFromRgb(DeriveTones(nearest.params, model)[tone].color), nearest.reached);
      }
    }
  }
}

// The estimate that spares most grid colours their transfer function and cube roots must never
// decide other than the exact level does, even next to a level's boundary.
TEST(GridLightnessTest, AboveAgreesWithTheExactLevel) {
  std::mt19937 engine(7);
  for (const LightnessModel model : {LightnessModel::kOkLab, LightnessModel::kCieLab}) {
    for (int n = 0; n < 24; ++n) {
      const float h = static_cast<float>(engine() % 36000) / 100.0f;
      const GridLightness grid(h, model);
      for (int i = 0; i <= 100; i += 3) {
        for (int j = 0; j <= 100; ++j) {
          const int level = grid.LevelAt(i, j);
          EXPECT_EQ(level, LiteralLevel(grid.ColorAt(i, j), model));
          EXPECT_TRUE(SameBits(grid.ColorAt(i, j), HsvToRgb(h, GridFraction(i), GridFraction(j))));
          for (const int k : {level - 1, level}) {
            ASSERT_EQ(grid.Above(i, j, grid.ThresholdAbove(k)), level > k)
                << LightnessModelName(model) << " h " << h << " (" << i << ", " << j << ")";
          }
        }
      }
    }
  }
}

// The promise of the shadow ratio: the same light darkens every hue by the same share of its
// lightness. In OKLab the found shadow keeps 0.75 of the surface's Lr at full saturation round
// the wheel; the classic luminance misses it by up to a fifth.
TEST(LightnessSearchTest, OkLabShadowsKeepTheirRatioAtEveryHue) {
  for (int hue = 0; hue < 360; hue += 30) {
    ToneParams params;
    params.surfaceY = 0.6f;
    params.surfaceHue = static_cast<float>(hue);
    const DerivedTones tones = DeriveTones(params, LightnessModel::kOkLab);
    const double ratio = Lightness(LightnessModel::kOkLab, ColorFromRgb(tones[kShadow].color)) /
                         Lightness(LightnessModel::kOkLab, ColorFromRgb(tones[kSurface].color));
    EXPECT_NEAR(ratio, 0.75, 0.01) << "hue " << hue;
  }
}

TEST(LightnessTest, NamesReadBackAndGreysLookAsLight) {
  for (const LightnessModel model : kLightnessModels) {
    EXPECT_EQ(LightnessModelNamed(LightnessModelName(model)), model);
    for (int level = 0; level < 256; level += 5) {
      const double lightness = Lightness(model, GreyColor(level));
      EXPECT_EQ(GreyOfLightness(model, lightness), GreyColor(level)) << level;
    }
  }
  EXPECT_FALSE(LightnessModelNamed("Oklab"));
  EXPECT_NEAR(Lightness(LightnessModel::kCieLab, MakeColor(255, 0, 0)), 0.5324, 1e-4);
  EXPECT_NEAR(Lightness(LightnessModel::kOkLab, MakeColor(255, 255, 255)), 1.0, 1e-6);
}

}  // namespace
}  // namespace tintfolio
