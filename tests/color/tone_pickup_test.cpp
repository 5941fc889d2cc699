#include "color/tone_pickup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/support/pickup_examples.h"

namespace tintfolio {
namespace {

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
  constexpr Pick kPickOf[] = {PickSurface, PickShadow, PickShade};
  for (const pickup_examples::PickupExample& example : pickup_examples::kPickupExamples) {
    SCOPED_TRACE(example.name);
    ExpectParams(kPickOf[example.tone](example.before, example.color), example.after);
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
    const ToneParams after = c.pick(before, pickup_examples::kBrown);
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
