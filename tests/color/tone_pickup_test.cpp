#include "color/tone_pickup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/support/pickup_examples.h"
#include "tests/support/tone_params_check.h"

namespace tintfolio {
namespace {

using Pick = ToneParams (*)(const ToneParams&, TColor);

TEST(TonePickupTest, PickedColorBecomesToneParameters) {
  constexpr Pick kPickOf[] = {PickSurface, PickShadow, PickShade};
  for (const pickup_examples::PickupExample& example : pickup_examples::kPickupExamples) {
    SCOPED_TRACE(example.name);
    EXPECT_TRUE(NearParams(kPickOf[example.tone](example.before, example.color), example.after));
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
    for (const ToneParamField& f : kToneParamFields) {
      if (std::find(std::begin(c.changed), std::end(c.changed), f.member) != std::end(c.changed)) {
        continue;
      }
      EXPECT_EQ(after.*f.member, before.*f.member) << f.name;
    }
  }
}

}  // namespace
}  // namespace tintfolio
