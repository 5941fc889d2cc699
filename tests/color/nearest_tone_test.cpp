#include "color/nearest_tone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "color/search_grid.h"
#include "color/tone_pickup.h"
#include "tests/support/tone_params_check.h"

namespace tintfolio {
namespace {

int SquaredDistance(TColor a, TColor b) {
  const auto square = [](int d) { return d * d; };
  return square(RedOf(a) - RedOf(b)) + square(GreenOf(a) - GreenOf(b)) +
         square(BlueOf(a) - BlueOf(b));
}

TColor ToneColor(const ToneParams& params, ToneIndex tone,
                 LightnessModel model = LightnessModel::kClassic) {
  return ColorFromRgb(DeriveTones(params, model)[tone].color);
}

// Each tone's luminance, hue and saturation numbers.
using ToneNumberFields = std::array<float ToneParams::*, 3>;
constexpr ToneNumberFields kToneNumbers[] = {
    {&ToneParams::surfaceY, &ToneParams::surfaceHue, &ToneParams::surfaceSat},
    {&ToneParams::shadowYRatio, &ToneParams::shadowHueOffset, &ToneParams::shadowSatOffset},
    {&ToneParams::shadeYRatio, &ToneParams::shadeHueOffset, &ToneParams::shadeSatOffset}};

// The grid colours at one hue, by lightness level, each level in the order the search scans.
std::vector<std::vector<Rgb>> GridByLevel(float hue, LightnessModel model) {
  std::vector<std::vector<Rgb>> byLevel(256);
  for (int i = 0; i <= kGridSteps; ++i) {
    for (int j = 0; j <= kGridSteps; ++j) {
      const Rgb c = HsvToRgb(hue, GridFraction(i), GridFraction(j));
      byLevel[UnitToLevel(Lightness(model, c))].push_back(c);
    }
  }
  return byLevel;
}

// The search written out: of the colours of the level, the first nearest to the reference.
Rgb ScanLevel(const std::vector<Rgb>& colors, Rgb reference) {
  Rgb best{1.0f, 1.0f, 1.0f};
  int bestDistance = 195075;
  for (const Rgb& c : colors) {
    const int distance = ColorDistance(UnitToLevel(static_cast<double>(reference.r) - c.r),
                                       UnitToLevel(static_cast<double>(reference.g) - c.g),
                                       UnitToLevel(static_cast<double>(reference.b) - c.b));
    if (distance < bestDistance) {
      best = c;
      bestDistance = distance;
    }
  }
  return best;
}

// The smallest distance from `color` of the tone over a net of numbers finer than the search's:
// the pickup's hue, the middle of every level within 3 of the colour's own that a grid colour
// has, and the saturations 0 to 1.5 in steps of 0.001.
int BruteForceDistance(const ToneParams& params, ToneIndex tone, TColor color,
                       LightnessModel model = LightnessModel::kClassic) {
  constexpr int kLevelReach = 3;
  constexpr int kSaturationSteps = 1500;
  ToneParams p = PickTone(params, tone, color, model);
  const DerivedTone base = DeriveToneTargets(params)[tone == kSurface ? kSurface : tone - 1];
  const std::vector<std::vector<Rgb>> grid = GridByLevel(DeriveToneTargets(p)[tone].h, model);
  const int own = std::clamp(UnitToLevel(Lightness(model, color)), 0, 255);
  int best = INT_MAX;
  for (int level = std::max(own - kLevelReach, 0); level <= std::min(own + kLevelReach, 255);
       ++level) {
    const float y = static_cast<float>(level / 255.0);
    p.*kToneNumbers[tone][0] = tone == kSurface ? y
                               : base.y == 0    ? 1.0f
                                             : static_cast<float>(y / static_cast<double>(base.y));
    if (UnitToLevel(DeriveToneTargets(p)[tone].y) != level) continue;
    if (grid[level].empty() && model != LightnessModel::kClassic) continue;
    for (int k = 0; k <= kSaturationSteps; ++k) {
      const float s = static_cast<float>(k * 0.001);
      p.*kToneNumbers[tone][2] =
          tone == kSurface ? s : static_cast<float>(static_cast<double>(s) - base.s);
      const DerivedTone target = DeriveToneTargets(p)[tone];
      const Rgb found = ScanLevel(grid[level], HsvToRgb(target.h, target.s, 1.0f));
      best = std::min(best, SquaredDistance(ColorFromRgb(found), color));
    }
  }
  return best;
}

// Fixed random colours and parameters, the same on every machine.
class RandomTones {
 public:
  TColor Color() { return MakeColor(Level(), Level(), Level()); }

  ToneParams Params() {
    return {Unit(),       0.4f + 0.6f * Unit(), 0.4f + 0.6f * Unit(),
            360 * Unit(), 60 * Unit() - 30,     60 * Unit() - 30,
            Unit(),       0.4f * Unit() - 0.2f, 0.4f * Unit() - 0.2f};
  }

 private:
  int Level() { return static_cast<int>(engine_() & 0xFF); }
  float Unit() { return static_cast<float>(engine_() / 4294967296.0); }

  std::mt19937 engine_{20261215};
};

// An FNV-1a digest of every byte of the nearest tones of 10,000 random colour sets, colours and
// tones.
std::uint64_t DigestOfNearestTones(LightnessModel model) {
  std::uint64_t digest = 14695981039346656037u;
  const auto add = [&digest](const auto& value) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (std::size_t i = 0; i < sizeof value; ++i) {
      digest = (digest ^ bytes[i]) * 1099511628211u;
    }
  };
  RandomTones random;
  for (int n = 0; n < 10'000; ++n) {
    const ToneParams params = random.Params();
    const TColor color = random.Color();
    const NearestTone nearest =
        FindNearestTone(params, static_cast<ToneIndex>(n % 3), color, model);
    for (const ToneParameterSpec& spec : kToneParameters) add(nearest.params.*spec.field);
    add(nearest.reached);
    add(nearest.distance);
  }
  return digest;
}

testing::AssertionResult OtherNumbersKept(const ToneParams& before, const ToneParams& after,
                                          ToneIndex tone) {
  const ToneNumberFields& own = kToneNumbers[tone];
  for (const ToneParameterSpec& spec : kToneParameters) {
    if (std::find(own.begin(), own.end(), spec.field) != own.end()) continue;
    if (after.*spec.field != before.*spec.field) return testing::AssertionFailure() << spec.name;
  }
  return testing::AssertionSuccess();
}

TEST(NearestToneTest, NoFartherThanTheBruteForceNorThePickup) {
  struct Case {
    const char* name;
    ToneIndex tone;
    int count;
  };
  const Case cases[] = {{"surface", kSurface, 140}, {"shadow", kShadow, 30}, {"shade", kShade, 30}};
  RandomTones random;
  for (const Case& c : cases) {
    for (int n = 0; n < c.count; ++n) {
      const ToneParams params = random.Params();
      const TColor color = random.Color();
      SCOPED_TRACE(testing::Message() << c.name << " " << n << ": " << std::hex << color);
      const NearestTone nearest = FindNearestTone(params, c.tone, color);
      EXPECT_EQ(nearest.given, color);
      EXPECT_EQ(ToneColor(nearest.params, c.tone), nearest.reached);
      EXPECT_EQ(nearest.distance, SquaredDistance(nearest.reached, color));
      EXPECT_TRUE(OtherNumbersKept(params, nearest.params, c.tone));
      EXPECT_LE(nearest.distance,
                SquaredDistance(ToneColor(PickTone(params, c.tone, color), c.tone), color));
      EXPECT_LE(nearest.distance, BruteForceDistance(params, c.tone, color));
    }
  }
}

// The same promise when the tones match OKLab's or CIE's lightness, whose levels the pickup and
// the search both measure in that model.
TEST(NearestToneTest, NoFartherThanTheBruteForceInEachPerceptualModel) {
  RandomTones random;
  for (const LightnessModel model : {LightnessModel::kOkLab, LightnessModel::kCieLab}) {
    for (int n = 0; n < 24; ++n) {
      const ToneIndex tone = n % 3 == 0 ? kShadow : kSurface;
      const ToneParams params = random.Params();
      const TColor color = random.Color();
      SCOPED_TRACE(testing::Message()
                   << LightnessModelName(model) << " " << n << ": " << std::hex << color);
      const NearestTone nearest = FindNearestTone(params, tone, color, model);
      EXPECT_EQ(ToneColor(nearest.params, tone, model), nearest.reached);
      EXPECT_TRUE(OtherNumbersKept(params, nearest.params, tone));
      EXPECT_LE(
          nearest.distance,
          SquaredDistance(ToneColor(PickTone(params, tone, color, model), tone, model), color));
      EXPECT_LE(nearest.distance, BruteForceDistance(params, tone, color, model));
    }
  }
}

// Every number of 30,000 nearest tones as the search gave them when it swept the whole net of
// saturations stretch by stretch, in the order of the net, for each level, which the brute-force
// comparisons above hold it to: the search may only get faster, never find another tone.
TEST(NearestToneTest, TheSameTonesAsTheSweepOfTheWholeNet) {
  struct Case {
    LightnessModel model;
    std::uint64_t digest;
  };
  const Case cases[] = {{LightnessModel::kClassic, 0xb6456acf32e73dc5u},
                        {LightnessModel::kOkLab, 0xb793de0b39db8f0au},
                        {LightnessModel::kCieLab, 0xb064fe8e70184bbau}};
  for (const Case& c : cases) {
    SCOPED_TRACE(LightnessModelName(c.model));
    EXPECT_EQ(DigestOfNearestTones(c.model), c.digest);
  }
}

TEST(NearestToneTest, WorkedColors) {
  struct Case {
    const char* name;
    ToneParams params;
    ToneIndex tone;
    TColor color;
    TColor reached;
  };
  const ToneParams blackSurface{.surfaceY = 0};
  const ToneParams unnamedHue{.surfaceHue = std::numeric_limits<float>::quiet_NaN()};
  const Case cases[] = {
      // The pickup's grid colour is 0x4A30CF, seven levels off in red.
      {"a pasted red", {}, kSurface, MakeColor(200, 50, 75), MakeColor(199, 50, 75)},
      {"a pasted green", {}, kSurface, MakeColor(46, 139, 87), MakeColor(45, 138, 86)},
      {"a grid colour", {}, kSurface, MakeColor(252, 237, 237), MakeColor(252, 237, 237)},
      {"grey, which saturation 0 cannot give", {}, kSurface, GreyColor(128), GreyColor(128)},
      {"white", {}, kSurface, MakeColor(255, 255, 255), MakeColor(255, 255, 255)},
      {"a shade", {}, kShade, MakeColor(200, 50, 75), MakeColor(199, 50, 75)},
      {"a shadow brighter than its surface",
       {},
       kShadow,
       MakeColor(255, 250, 250),
       MakeColor(255, 250, 250)},
      {"a shadow of a black surface", blackSurface, kShadow, MakeColor(200, 100, 50), 0},
      {"a shadow of a surface hue that is no number", unnamedHue, kShadow, MakeColor(200, 50, 75),
       ToneColor(PickShadow(unnamedHue, MakeColor(200, 50, 75)), kShadow)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const NearestTone nearest = FindNearestTone(c.params, c.tone, c.color);
    EXPECT_EQ(nearest.reached, c.reached);
    EXPECT_EQ(nearest.Exact(), c.reached == c.color);
    EXPECT_EQ(ToneColor(nearest.params, c.tone), nearest.reached);
  }
}

}  // namespace
}  // namespace tintfolio
