#include "color/tone_pickup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/support/pickup_examples.h"
#include "tests/support/tone_params_check.h"

namespace tintfolio {
namespace {

using Pick = ToneParams (*)(const ToneParams&, TColor, LightnessModel);

TEST(TonePickupTest, PickedColorBecomesToneParameters) {
  constexpr Pick kPickOf[] = {PickSurface, PickShadow, PickShade};
  for (const pickup_examples::PickupExample& example : pickup_examples::kPickupExamples) {
    SCOPED_TRACE(example.name);
    EXPECT_TRUE(
        NearParams(kPickOf[example.tone](example.before, example.color, LightnessModel::kClassic),
                   example.after));
  }
}

// Each pick replaces its own tone's three numbers and keeps the other six bit for bit.
TEST(TonePickupTest, OtherTonesKeepTheirNumbersExactly) {
  constexpr Pick kPickOf[] = {PickSurface, PickShadow, PickShade};
  const ToneParams before{0.61f, 0.43f, 0.37f, 123.4f, -17.5f, 33.3f, 0.71f, 0.12f, -0.21f};
  for (const ToneIndex tone : {kSurface, kShadow, kShade}) {
    SCOPED_TRACE(tone);
    const ToneParams after =
        kPickOf[tone](before, pickup_examples::kBrown, LightnessModel::kClassic);
    for (const ToneParameterSpec& spec : kToneParameters) {
      if (spec.tone == tone) continue;
      EXPECT_EQ(after.*spec.field, before.*spec.field) << spec.name;
    }
  }
}

}  // namespace
}  // namespace tintfolio
