#include "color/tone_pickup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tintfolio {
namespace {

constexpr TColor kRed = MakeColor(255, 0, 0);
constexpr TColor kYellow = MakeColor(255, 255, 0);
constexpr TColor kCyan = MakeColor(0, 255, 255);
constexpr TColor kMagenta = MakeColor(255, 0, 255);
constexpr TColor kWhite = MakeColor(255, 255, 255);
constexpr TColor kBlack = MakeColor(0, 0, 0);
constexpr TColor kMidGrey = GreyColor(128);
constexpr TColor kOrange = MakeColor(255, 85, 0);  // hue 20
constexpr TColor kRose = MakeColor(255, 0, 85);    // hue 340
constexpr TColor kBrown = MakeColor(128, 64, 0);   // hue 30, value 0.502

struct Field {
  const char* name;
  float ToneParams::*member;
};
constexpr Field kFields[] = {{"surfaceY", &ToneParams::surfaceY},
                             {"shadowYRatio", &ToneParams::shadowYRatio},
                             {"shadeYRatio", &ToneParams::shadeYRatio},
                             {"surfaceHue", &ToneParams::surfaceHue},
                             {"shadowHueOffset", &ToneParams::shadowHueOffset},
                             {"shadeHueOffset", &ToneParams::shadeHueOffset},
                             {"surfaceSat", &ToneParams::surfaceSat},
                             {"shadowSatOffset", &ToneParams::shadowSatOffset},
                             {"shadeSatOffset", &ToneParams::shadeSatOffset}};

void ExpectParams(const ToneParams& got, const ToneParams& want) {
  auto near = [](float a, float b) {
    return std::fabs(static_cast<double>(a) - b) <= 1e-5 * std::max(1.0, std::fabs(b + 0.0));
  };
  for (const Field& f : kFields) {
    EXPECT_TRUE(near(got.*f.member, want.*f.member))
        << f.name << " is " << got.*f.member << ", expected " << want.*f.member;
  }
}

using Pick = ToneParams (*)(const ToneParams&, TColor);

TEST(TonePickupTest, PickedColorBecomesToneParameters) {
  struct Case {
    const char* name;
    ToneParams before;
    TColor color;
    Pick pick;
    ToneParams after;
  };
  // The defaults: surfaceY 0.95, ratios 0.75, surface hue 0 and saturation 1, offsets 0.
  const Case cases[] = {
      {"surface pure red",
       {},
       kRed,
       PickSurface,
       {.surfaceY = 0.3f, .surfaceHue = 0, .surfaceSat = 1}},
      {"surface mid grey",
       {},
       kMidGrey,
       PickSurface,
       {.surfaceY = 0.5019608f, .surfaceHue = 0, .surfaceSat = 0}},
      {"surface black", {}, kBlack, PickSurface, {.surfaceY = 0, .surfaceHue = 0, .surfaceSat = 0}},
      {"surface yellow",
       {},
       kYellow,
       PickSurface,
       {.surfaceY = 0.89f, .surfaceHue = 60, .surfaceSat = 1}},
      {"surface magenta",
       {},
       kMagenta,
       PickSurface,
       {.surfaceY = 0.41f, .surfaceHue = 300, .surfaceSat = 1}},
      {"surface takes saturation times value",
       {},
       kBrown,
       PickSurface,
       {.surfaceY = 0.2986667f, .surfaceHue = 30, .surfaceSat = 0.5019608f}},

      {"shadow hue 20 against surface 350 is +30",
       {.surfaceHue = 350},
       kOrange,
       PickShadow,
       {.shadowYRatio = 0.5228070f, .surfaceHue = 350, .shadowHueOffset = 30}},
      {"shadow hue 340 against surface 10 is -30",
       {.surfaceHue = 10},
       kRose,
       PickShadow,
       {.shadowYRatio = 0.3543860f, .surfaceHue = 10, .shadowHueOffset = -30}},
      {"shadow difference of exactly 180 stays",
       {},
       kCyan,
       PickShadow,
       {.shadowYRatio = 0.7368421f, .shadowHueOffset = 180}},
      {"shadow difference of exactly -180 stays",
       {.surfaceHue = 180},
       kRed,
       PickShadow,
       {.shadowYRatio = 0.3157895f, .surfaceHue = 180, .shadowHueOffset = -180}},
      {"shadow brighter than the surface gives ratio 1",
       {.surfaceY = 0.2f},
       kWhite,
       PickShadow,
       {.surfaceY = 0.2f, .shadowYRatio = 1}},
      {"shadow black on a black surface gives ratio 1",
       {.surfaceY = 0},
       kBlack,
       PickShadow,
       {.surfaceY = 0, .shadowYRatio = 1}},
      {"shadow less saturated than the surface gives offset 0",
       {},
       kMidGrey,
       PickShadow,
       {.shadowYRatio = 0.5283798f}},
      {"shadow offset above 1 is stored",
       {.surfaceSat = -0.5f},
       kRed,
       PickShadow,
       {.shadowYRatio = 0.3157895f, .surfaceSat = -0.5f, .shadowSatOffset = 1.5f}},

      {"shade ratio to the shadow's luminance",
       {.surfaceY = 0.8f, .shadowYRatio = 0.5f},
       kRed,
       PickShade,
       {.surfaceY = 0.8f, .shadowYRatio = 0.5f, .shadeYRatio = 0.75f}},
      {"shade brighter than the shadow gives ratio 1",
       {.shadowYRatio = 0.25f},
       kWhite,
       PickShade,
       {.shadowYRatio = 0.25f, .shadeYRatio = 1, .shadeSatOffset = -1}},
      {"shade black on a black shadow gives ratio 1",
       {.shadowYRatio = 0},
       kBlack,
       PickShade,
       {.shadowYRatio = 0, .shadeYRatio = 1, .shadeSatOffset = -1}},
      {"shade saturation offset bounded below by -1",
       {.shadowSatOffset = 0.5f},
       kMidGrey,
       PickShade,
       {.shadeYRatio = 0.7045063f, .shadowSatOffset = 0.5f, .shadeSatOffset = -1}},
      {"shade against shadow hue 300 + 90 taken as 30",
       {.surfaceHue = 300, .shadowHueOffset = 90},
       kRed,
       PickShade,
       {.shadeYRatio = 0.4210526f,
        .surfaceHue = 300,
        .shadowHueOffset = 90,
        .shadeHueOffset = -30}},
      {"shade against a shadow hue of exactly 360 that stays 360",
       {.surfaceHue = 270, .shadowHueOffset = 90},
       kCyan,
       PickShade,
       {.shadeYRatio = 0.9824561f,
        .surfaceHue = 270,
        .shadowHueOffset = 90,
        .shadeHueOffset = -180}},
      {"shade saturation offset has no upper limit",
       {.surfaceSat = 0.2f, .shadowSatOffset = -1},
       kRed,
       PickShade,
       {.shadeYRatio = 0.4210526f,
        .surfaceSat = 0.2f,
        .shadowSatOffset = -1,
        .shadeSatOffset = 1.8f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectParams(c.pick(c.before, c.color), c.after);
  }
}

// Each pick replaces its own tone's three numbers and keeps the other six bit for bit.
TEST(TonePickupTest, OtherTonesKeepTheirNumbersExactly) {
  struct Case {
    const char* name;
    Pick pick;
    float ToneParams::*changed[3];
  };
  const Case cases[] = {
      {"surface",
       PickSurface,
       {&ToneParams::surfaceY, &ToneParams::surfaceHue, &ToneParams::surfaceSat}},
      {"shadow",
       PickShadow,
       {&ToneParams::shadowYRatio, &ToneParams::shadowHueOffset, &ToneParams::shadowSatOffset}},
      {"shade",
       PickShade,
       {&ToneParams::shadeYRatio, &ToneParams::shadeHueOffset, &ToneParams::shadeSatOffset}},
  };
  const ToneParams before{0.61f, 0.43f, 0.37f, 123.4f, -17.5f, 33.3f, 0.71f, 0.12f, -0.21f};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ToneParams after = c.pick(before, kBrown);
    for (const Field& f : kFields) {
      if (std::find(std::begin(c.changed), std::end(c.changed), f.member) != std::end(c.changed)) {
        continue;
      }
      EXPECT_EQ(after.*f.member, before.*f.member) << f.name;
    }
  }
}

}  // namespace
}  // namespace tintfolio
