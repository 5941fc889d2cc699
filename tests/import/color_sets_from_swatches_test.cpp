#include "import/color_sets_from_swatches.h"

#include <gtest/gtest.h>

#include "color/tone_pickup.h"
#include "import/color_set_name.h"

namespace tintfolio {
namespace {

struct ExpectedSet {
  std::string name;
  TColor surface;
  TColor shadow;
  TColor shade;
  ToneParams params;
};

// The colour set the editor makes of a base colour: the surface picked, the rest derived.
ExpectedSet Based(const std::string& name, TColor color, const ToneParams& shading) {
  const ToneParams params = PickSurface(shading, color);
  const DerivedTones tones = DeriveTones(params);
  return {name, color, ColorFromRgb(tones[kShadow].color), ColorFromRgb(tones[kShade].color),
          params};
}

// The colour set the editor makes when the three colours are picked as surface, shadow, shade.
ExpectedSet Picked(const std::string& name, TColor surface, TColor shadow, TColor shade) {
  return {name, surface, shadow, shade,
          PickShade(PickShadow(PickSurface({}, surface), shadow), shade)};
}

TEST(ColorSetsFromSwatchesTest, ExportedSetsComeBackAndOtherColorsAreShaded) {
  const ToneParams defaults;
  ToneParams bluish;
  bluish.shadowYRatio = 0.6f;
  bluish.shadeYRatio = 0.5f;
  bluish.shadowHueOffset = 20;
  bluish.shadeHueOffset = -10;
  bluish.shadowSatOffset = 0.1f;
  bluish.shadeSatOffset = -0.2f;
  constexpr TColor kOrange = MakeColor(255, 128, 0);
  constexpr TColor kBrown = MakeColor(128, 64, 0);
  constexpr TColor kDark = MakeColor(64, 32, 0);
  struct Case {
    const char* name;
    std::vector<ImportedSwatch> swatches;
    ToneParams shading;
    std::vector<ExpectedSet> expected;
    int renamed;
  };
  const Case cases[] = {
      {"an exported colour set",
       {{"a:A", 255, 128, 0}, {"a:B", 128, 64, 0}, {"a:C", 64, 32, 0}},
       defaults,
       {Picked("a", kOrange, kBrown, kDark)},
       0},
      {"base colours with the default shading, one unnamed named by its colour",
       {{"orange", 255, 128, 0}, {"", 128, 64, 0}},
       defaults,
       {Based("orange", kOrange, defaults), Based("#804000", kBrown, defaults)},
       0},
      {"base colours with a chosen shading",
       {{"orange", 255, 128, 0}},
       bluish,
       {Based("orange", kOrange, bluish)},
       0},
      {"suffixes out of order or of different sets are base colours",
       {{"a:A", 255, 128, 0},
        {"a:C", 128, 64, 0},
        {"a:B", 64, 32, 0},
        {"b:A", 255, 128, 0},
        {"c:B", 128, 64, 0},
        {"b:C", 64, 32, 0}},
       defaults,
       {Based("a:A", kOrange, defaults), Based("a:C", kBrown, defaults),
        Based("a:B", kDark, defaults), Based("b:A", kOrange, defaults),
        Based("c:B", kBrown, defaults), Based("b:C", kDark, defaults)},
       0},
      {"a set found after a base colour, and a set of an empty name",
       {{"x", 64, 32, 0},
        {"a:A", 255, 128, 0},
        {"a:B", 128, 64, 0},
        {"a:C", 64, 32, 0},
        {":A", 64, 32, 0},
        {":B", 64, 32, 0},
        {":C", 64, 32, 0}},
       defaults,
       {Based("x", kDark, defaults), Picked("a", kOrange, kBrown, kDark),
        Picked("", kDark, kDark, kDark)},
       0},
      {"names converted and counted once per set",
       {{"caf\xC3\xA9:A", 255, 128, 0},
        {"caf\xC3\xA9:B", 128, 64, 0},
        {"caf\xC3\xA9:C", 64, 32, 0},
        {"\xE8\x82\x8C", 64, 32, 0},
        {"a,b", 64, 32, 0}},
       defaults,
       {Picked("caf?", kOrange, kBrown, kDark), Based("\x94\xA7", kDark, defaults),
        Based("a\x81\x43"
              "b",
              kDark, defaults)},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ImportedColorSets imported = ColorSetsFromSwatches(c.swatches, c.shading);
    ASSERT_EQ(imported.sets.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      SCOPED_TRACE(i);
      const ColorSet& set = imported.sets[i];
      EXPECT_EQ(set.name, c.expected[i].name);
      EXPECT_EQ(set.surfaceColor, c.expected[i].surface);
      EXPECT_EQ(set.shadowColor, c.expected[i].shadow);
      EXPECT_EQ(set.shadeColor, c.expected[i].shade);
      EXPECT_EQ(set.params, c.expected[i].params);
    }
    EXPECT_EQ(imported.renamedCount, c.renamed);
  }
}

TEST(ColorSetsFromSwatchesTest, LongNamesAreCutAndCounted) {
  const std::string longName(kMaxNameCharacters + 1, 'n');
  const ImportedColorSets imported = ColorSetsFromSwatches({{longName + ":A", 1, 2, 3},
                                                            {longName + ":B", 1, 2, 3},
                                                            {longName + ":C", 1, 2, 3},
                                                            {longName, 1, 2, 3},
                                                            {"short", 1, 2, 3}},
                                                           {});
  ASSERT_EQ(imported.sets.size(), 3u);
  EXPECT_EQ(imported.sets[0].name, longName.substr(0, kMaxNameCharacters));
  EXPECT_EQ(imported.sets[1].name, longName.substr(0, kMaxNameCharacters));
  EXPECT_EQ(imported.shortenedCount, 2);
  EXPECT_EQ(imported.renamedCount, 0);
}

// A base colour keeps the shading's six numbers exactly; only the surface's three are picked.
TEST(ColorSetsFromSwatchesTest, BaseColorsTakeTheShadingAsGiven) {
  ToneParams shading{0.1f, 0.6f, 0.5f, 200, 20, -10, 0.3f, 0.1f, -0.2f};
  const ImportedColorSets imported = ColorSetsFromSwatches({{"red", 255, 0, 0}}, shading);
  ASSERT_EQ(imported.sets.size(), 1u);
  const ToneParams& params = imported.sets[0].params;
  EXPECT_EQ(params.surfaceY, 0.3f);
  EXPECT_EQ(params.surfaceHue, 0);
  EXPECT_EQ(params.surfaceSat, 1);
  shading.surfaceY = params.surfaceY;
  shading.surfaceHue = params.surfaceHue;
  shading.surfaceSat = params.surfaceSat;
  EXPECT_EQ(params, shading);
}

}  // namespace
}  // namespace tintfolio
