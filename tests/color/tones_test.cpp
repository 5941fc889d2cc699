#include "color/tones.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/support/derivation_examples.h"

namespace tintfolio {
namespace {

using derivation_examples::DerivationExample;
using derivation_examples::ExpectedTone;

void ExpectTone(const DerivedTone& tone, const ExpectedTone& expected) {
  EXPECT_FLOAT_EQ(tone.y, expected.y);
  EXPECT_FLOAT_EQ(tone.h, expected.h);
  EXPECT_FLOAT_EQ(tone.s, expected.s);
  EXPECT_EQ(ColorFromRgb(tone.color), expected.color);
  EXPECT_EQ(UnitToLevel(tone.y), expected.grey);
}

TEST(DeriveTonesTest, WorkedExamples) {
  for (const DerivationExample& c : derivation_examples::kDerivationExamples) {
    SCOPED_TRACE(c.name);
    const DerivedTones tones = DeriveTones(c.params);
    for (const ToneIndex tone : {kSurface, kShadow, kShade}) {
      SCOPED_TRACE(tone);
      ExpectTone(tones[tone], c.tones[tone]);
    }
  }
}

TEST(DeriveTonesTest, WrapsHuesAndBoundsSaturationsBelowOnly) {
  struct Case {
    const char* name;
    ToneParams params;
    float shadowH, shadeH, shadowS, shadeS;
  };
  auto params = [](float hue, float hueOffset, float sat, float satOffset, float shadeSatOffset) {
    ToneParams p;
    p.surfaceHue = hue;
    p.shadowHueOffset = hueOffset;
    p.surfaceSat = sat;
    p.shadowSatOffset = satOffset;
    p.shadeSatOffset = shadeSatOffset;
    return p;
  };
  const Case cases[] = {
      {"350 + 20 wraps to 10", params(350, 20, 1, 0, 0), 10, 10, 1, 1},
      {"10 - 30 wraps to 340", params(10, -30, 1, 0, 0), 340, 340, 1, 1},
      {"360 + 0 wraps to 0", params(360, 0, 1, 0, 0), 0, 0, 1, 1},
      {"a sum above 1 is kept", params(0, 0, 0.9f, 0.3f, -0.5f), 0, 0, 1.2f, 0.7f},
      {"a negative sum is raised to 0 before the shade builds on it",
       params(0, 0, 0.2f, -0.5f, 0.1f), 0, 0, 0, 0.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DerivedTones tones = DeriveTones(c.params);
    EXPECT_EQ(tones[kSurface].h, c.params.surfaceHue);
    EXPECT_EQ(tones[kShadow].h, c.shadowH);
    EXPECT_EQ(tones[kShade].h, c.shadeH);
    EXPECT_FLOAT_EQ(tones[kShadow].s, c.shadowS);
    EXPECT_FLOAT_EQ(tones[kShade].s, c.shadeS);
  }
}

TEST(DeriveTonesTest, SurfaceHue360IsSearchedAsIsWithTheColorsOfHue0) {
  ToneParams at360;
  at360.surfaceHue = 360;
  const DerivedTones tones = DeriveTones(at360);
  EXPECT_EQ(tones[kSurface].h, 360.0f);
  EXPECT_EQ(ColorFromRgb(tones[kSurface].color), 0xEDEDFCu);
}

TEST(DeriveTonesTest, ZeroShadowRatioSearchesShadowAndShadeAtLevel0) {
  ToneParams p;
  p.shadowYRatio = 0;
  const DerivedTones tones = DeriveTones(p);
  EXPECT_EQ(tones[kShadow].y, 0.0f);
  EXPECT_EQ(tones[kShade].y, 0.0f);
  EXPECT_EQ(ColorFromRgb(tones[kShadow].color), 0u);
  EXPECT_EQ(ColorFromRgb(tones[kShade].color), 0u);
}

TEST(ResetSlotsTest, FillsAllSixWithThePlaceholderSlot) {
  SchemeSlots slots;
  slots[3].surfaceColor = 0x123456;
  slots[5].params.surfaceHue = 77;
  ResetSlots(slots);
  for (const SchemeSlot& slot : slots) {
    EXPECT_EQ(slot.surfaceColor, 0x808080u);
    EXPECT_EQ(slot.shadowColor, 0xA0A0A0u);
    EXPECT_EQ(slot.shadeColor, 0xC0C0C0u);
    EXPECT_EQ(slot.params, ToneParams{});
  }
}

// The luminances and saturations of these overflow to infinity on the way to the shade; every tone
// still gets a defined colour (white, out of the search's reach).
TEST(DeriveTonesTest, TheLargestFiniteParametersGiveDefinedTones) {
  constexpr float kLargest = std::numeric_limits<float>::max();
  const ToneParams cases[] = {
      {kLargest, kLargest, kLargest, kLargest, kLargest, kLargest, kLargest, kLargest, kLargest},
      {-kLargest, kLargest, -kLargest, -kLargest, -kLargest, kLargest, -kLargest, -kLargest,
       kLargest},
      {1e38f, 0.75f, 0.75f, 1e38f, 0, 0, 1e38f, 0, 0},
  };
  for (const ToneParams& params : cases) {
    SCOPED_TRACE(params.surfaceY);
    for (const DerivedTone& tone : DeriveTones(params)) {
      EXPECT_EQ(ColorFromRgb(tone.color), MakeColor(255, 255, 255));
    }
  }
}

}  // namespace
}  // namespace tintfolio
