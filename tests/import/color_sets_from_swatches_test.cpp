/*
 * Checks how a flat list of imported swatches becomes colour sets. Three swatches in a row that
 * share a name and end in :A, :B and :C make one set holding those three colours; other swatches
 * become base colours, whose shadow and shade are derived from the shading passed in. The table
 * test compares results with sets built by Based and Picked, which run the tone search directly,
 * so it checks which search is used and not how good the search is. The later tests cover name
 * length, exact shading, recall, progress and the lightness model.
 */
#include "import/color_sets_from_swatches.h"

#include <gtest/gtest.h>

#include <utility>

#include "color/nearest_tone.h"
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

// A base colour's set: the nearest surface to the colour, the rest derived.
ExpectedSet Based(const std::string& name, TColor color, const ToneParams& shading) {
  // The search fills in the surface numbers and leaves the shadow and shade numbers of the shading
  // as they were, so the tones derived below follow the shading of the case.
  const ToneParams params = FindNearestTone(shading, kSurface, color).params;
  const DerivedTones tones = DeriveTones(params);
  // The surface is the imported colour itself, not tones[kSurface], because the grid may not hold
  // that colour: 200, 50, 75 is recalled as 199, 50, 75 in a test below.
  return {name, color, ColorFromRgb(tones[kShadow].color), ColorFromRgb(tones[kShade].color),
          params};
}

// An exported set's: the nearest surface, then the nearest shadow to it, then the nearest shade.
ExpectedSet Picked(const std::string& name, TColor surface, TColor shadow, TColor shade) {
  // Starts from default parameters, not from the shading of a case. Each result is the start of
  // the next search, so the order surface, shadow, shade must stay.
  ToneParams params = FindNearestTone({}, kSurface, surface).params;
  params = FindNearestTone(params, kShadow, shadow).params;
  return {name, surface, shadow, shade, FindNearestTone(params, kShade, shade).params};
}

TEST(ColorSetsFromSwatchesTest, ExportedSetsComeBackAndOtherColorsAreShaded) {
  const ToneParams defaults;
  // Only the six shading numbers are set here. The surface's three can stay at their defaults,
  // since the search for the base colour replaces them.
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
    // Counts names in which a character was replaced, once per set and not once per swatch.
    int renamed;
  };
  // In the case with suffixes out of order, a:A, a:C, a:B stay three base colours and keep their
  // endings as part of the name. In the last case the accented letter shared by three swatches
  // counts once, while the comma of a,b becomes the two bytes 81 43 and is not counted. That
  // literal is split before its b because a hex escape takes in every hex digit that follows it.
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
    // Stops the test on a wrong count, because the loop indexes imported.sets by the length of the
    // expected list.
    ASSERT_EQ(imported.sets.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      SCOPED_TRACE(i);
      const ColorSet& set = imported.sets[i];
      EXPECT_EQ(set.name, c.expected[i].name);
      EXPECT_EQ(set.surfaceColor, c.expected[i].surface);
      EXPECT_EQ(set.shadowColor, c.expected[i].shadow);
      EXPECT_EQ(set.shadeColor, c.expected[i].shade);
      // Exact equality works on these floating-point parameters because both sides come from the
      // same search with the same start.
      EXPECT_EQ(set.params, c.expected[i].params);
    }
    EXPECT_EQ(imported.renamedCount, c.renamed);
  }
}

TEST(ColorSetsFromSwatchesTest, LongNamesAreCutAndCounted) {
  // One character over the limit. The three toned swatches form one set and count as one shortened
  // name, the plain swatch is the second, and "short" is not counted, which gives 2. The ending is
  // recognised although the name before it is too long.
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
  // The surface numbers given here are only a start for the search. Pure red must replace them
  // with lightness 0.3, hue 0 and saturation 1.
  ToneParams shading{0.1f, 0.6f, 0.5f, 200, 20, -10, 0.3f, 0.1f, -0.2f};
  const ImportedColorSets imported = ColorSetsFromSwatches({{"red", 255, 0, 0}}, shading);
  ASSERT_EQ(imported.sets.size(), 1u);
  const ToneParams& params = imported.sets[0].params;
  EXPECT_EQ(params.surfaceY, 0.3f);
  EXPECT_EQ(params.surfaceHue, 0);
  EXPECT_EQ(params.surfaceSat, 1);
  // Copying the three picked values into the shading lets one comparison of the whole struct prove
  // that the other six came through unchanged, without any tolerance.
  shading.surfaceY = params.surfaceY;
  shading.surfaceHue = params.surfaceHue;
  shading.surfaceSat = params.surfaceSat;
  EXPECT_EQ(params, shading);
}

// Recalling an imported set gives back its colours as nearly as the grid allows: no farther than
// picking them would, and exactly where the grid holds them.
TEST(ColorSetsFromSwatchesTest, RecalledSetsComeNearTheirColors) {
  // The square root is left out because only the order of distances matters, and the integers stay
  // exact. From 200, 50, 75 to 199, 50, 75 the result is 1.
  const auto squaredDistance = [](TColor a, TColor b) {
    const auto square = [](int d) { return d * d; };
    return square(RedOf(a) - RedOf(b)) + square(GreenOf(a) - GreenOf(b)) +
           square(BlueOf(a) - BlueOf(b));
  };
  const ImportedColorSets imported = ColorSetsFromSwatches({{"rose:A", 200, 50, 75},
                                                            {"rose:B", 150, 30, 60},
                                                            {"rose:C", 90, 20, 40},
                                                            {"sea green", 46, 139, 87},
                                                            {"default", 252, 237, 237},
                                                            {"own:A", 255, 199, 208},
                                                            {"own:B", 255, 113, 84},
                                                            {"own:C", 245, 59, 121}},
                                                           {});
  ASSERT_EQ(imported.sets.size(), 4u);
  const ColorSet& rose = imported.sets[0];
  const DerivedTones tones = DeriveTones(rose.params);
  // The yardstick: picking the three tones by hand, one after the other, each pick working on the
  // parameters the previous one left.
  const ToneParams picked =
      PickShade(PickShadow(PickSurface({}, rose.surfaceColor), rose.shadowColor), rose.shadeColor);
  const DerivedTones pickedTones = DeriveTones(picked);
  // Indexed by kSurface, kShadow and kShade below, so the entries must stand in the order of those
  // constants.
  const TColor stored[] = {rose.surfaceColor, rose.shadowColor, rose.shadeColor};
  for (int tone : {kSurface, kShadow, kShade}) {
    SCOPED_TRACE(tone);
    // Less or equal, since the import may find the very parameters that picking finds.
    EXPECT_LE(squaredDistance(ColorFromRgb(tones[tone].color), stored[tone]),
              squaredDistance(ColorFromRgb(pickedTones[tone].color), stored[tone]));
  }
  // The grid lacks 200, 50, 75, so the nearest surface is one level off in red. Sea green, next,
  // is one level off in each channel, and the "default" colour comes back exactly.
  EXPECT_EQ(ColorFromRgb(tones[kSurface].color), MakeColor(199, 50, 75));
  EXPECT_EQ(ColorFromRgb(DeriveTones(imported.sets[1].params)[kSurface].color),
            MakeColor(45, 138, 86));
  EXPECT_EQ(ColorFromRgb(DeriveTones(imported.sets[2].params)[kSurface].color),
            imported.sets[2].surfaceColor);
  // The tones of a set that Tintfolio derived and exported.
  const ColorSet& own = imported.sets[3];
  const DerivedTones ownTones = DeriveTones(own.params);
  // Exact equality on three tones at once is a stronger demand than for "rose": one set of
  // parameters has to reproduce them all.
  EXPECT_EQ(ColorFromRgb(ownTones[kSurface].color), own.surfaceColor);
  EXPECT_EQ(ColorFromRgb(ownTones[kShadow].color), own.shadowColor);
  EXPECT_EQ(ColorFromRgb(ownTones[kShade].color), own.shadeColor);
}

TEST(ColorSetsFromSwatchesTest, ProgressCountsTheSetsMade) {
  // Holds each report as a pair of sets done and sets in total. Only the last pair is checked, so
  // the number of reports in between is left open.
  std::vector<std::pair<std::size_t, std::size_t>> told;
  ColorSetsFromSwatches(
      {{"a:A", 255, 128, 0}, {"a:B", 128, 64, 0}, {"a:C", 64, 32, 0}, {"x", 1, 2, 3}}, {},
      LightnessModel::kClassic,
      [&](std::size_t done, std::size_t total) { told.emplace_back(done, total); });
  // Must come before told.back(), which is undefined on an empty vector.
  ASSERT_FALSE(told.empty());
  // Four swatches make two sets, so the total is 2 and not 4.
  EXPECT_EQ(told.back(), std::make_pair(std::size_t{2}, std::size_t{2}));
}

}  // namespace
}  // namespace tintfolio

namespace tintfolio {
namespace {

TEST(ColorSetsFromSwatchesTest, SetsAreMatchedAndDerivedInTheLightnessGiven) {
  const TColor red = MakeColor(220, 40, 30);
  // The list mixes a base colour with an exported set, so that both ways of making a set are seen
  // to take the model passed in.
  const ImportedColorSets imported = ColorSetsFromSwatches(
      {{"red", 220, 40, 30}, {"x:A", 200, 50, 75}, {"x:B", 150, 30, 60}, {"x:C", 90, 20, 40}}, {},
      LightnessModel::kCieLab);
  ASSERT_EQ(imported.sets.size(), 2u);
  const ColorSet& base = imported.sets[0];
  EXPECT_EQ(base.lightness, LightnessModel::kCieLab);
  // The model is given to the search here and to DeriveTones below. Both must use the one stored
  // in the set, or the parameters would stand for other tones than those recorded.
  EXPECT_EQ(base.params, FindNearestTone({}, kSurface, red, LightnessModel::kCieLab).params);
  EXPECT_EQ(base.shadowColor,
            ColorFromRgb(DeriveTones(base.params, LightnessModel::kCieLab)[kShadow].color));
  EXPECT_EQ(imported.sets[1].lightness, LightnessModel::kCieLab);
  EXPECT_EQ(imported.sets[1].shadowColor, MakeColor(150, 30, 60))
      << "an exported set keeps its colours";
}

}  // namespace
}  // namespace tintfolio
