#include "editor/model/tone_editor.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <numbers>
#include <ostream>

#include "tests/support/derivation_examples.h"
#include "tests/support/pickup_examples.h"
#include "tests/support/tone_params_check.h"

namespace tintfolio {
namespace {

using pickup_examples::kRed;

// How often the editor told each kind of change.
struct Emitted {
  int params = 0;
  int tones = 0;
  int scheme = 0;  // slotsChanged
  int background = 0;
  friend bool operator==(const Emitted&, const Emitted&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Emitted& e) {
    return out << "params " << e.params << ", tones " << e.tones << ", slots " << e.scheme
               << ", background " << e.background;
  }
};

// Listens to all four signals of an editor from its construction on.
class SignalCounter {
 public:
  explicit SignalCounter(const ToneEditor& editor)
      : params_(&editor, &ToneEditor::paramsChanged),
        tones_(&editor, &ToneEditor::tonesChanged),
        slots_(&editor, &ToneEditor::slotsChanged),
        background_(&editor, &ToneEditor::backgroundChanged) {}

  Emitted counts() const {
    return {static_cast<int>(params_.count()), static_cast<int>(tones_.count()),
            static_cast<int>(slots_.count()), static_cast<int>(background_.count())};
  }

 private:
  QSignalSpy params_;
  QSignalSpy tones_;
  QSignalSpy slots_;
  QSignalSpy background_;
};

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Every field bit for bit, so that -0 and 0 differ and a NaN equals itself.
testing::AssertionResult SameParams(const ToneParams& got, const ToneParams& want) {
  testing::AssertionResult result = testing::AssertionSuccess();
  for (const ToneParameterSpec& spec : kToneParameters) {
    if (SameBits(got.*spec.field, want.*spec.field)) continue;
    if (result) result = testing::AssertionFailure();
    result << spec.name << " is " << got.*spec.field << ", expected " << want.*spec.field << "; ";
  }
  return result;
}

// The current slot holds the editor's parameters and the tones it shows, and those are the tones
// of the parameters, as an editor given only them shows them: none are left from before a change.
void ExpectCurrentSlotWritten(const ToneEditor& editor) {
  const SchemeSlot& slot = editor.schemeSlots()[static_cast<std::size_t>(editor.currentSlot())];
  EXPECT_TRUE(SameParams(slot.params, editor.params()));
  ToneEditor given;
  given.SetParams(editor.params());
  EXPECT_EQ(editor.tones(), given.tones());
  EXPECT_EQ(slot.surfaceColor, editor.tones().colors[kSurface]);
  EXPECT_EQ(slot.shadowColor, editor.tones().colors[kShadow]);
  EXPECT_EQ(slot.shadeColor, editor.tones().colors[kShade]);
}

// A scheme whose slots differ from each other and from the placeholders, in colours and in
// parameters.
SchemeSlots NumberedScheme() {
  SchemeSlots scheme;
  for (int i = 0; i < kSlotCount; ++i) {
    SchemeSlot& slot = scheme[static_cast<std::size_t>(i)];
    slot.surfaceColor = MakeColor(10 * i, 20, 30);
    slot.params.surfaceHue = 10.0f * static_cast<float>(i) + 5;
  }
  return scheme;
}

TEST(ToneEditorTest, StartsWithTheDefaultTonesWrittenIntoSlotZero) {
  const ToneEditor editor;
  EXPECT_TRUE(SameParams(editor.params(), ToneParams{}));
  EXPECT_EQ(editor.tones().greys[kSurface], GreyColor(242));
  EXPECT_EQ(editor.tones().greys[kShadow], GreyColor(182));
  EXPECT_EQ(editor.tones().greys[kShade], GreyColor(136));
  EXPECT_EQ(editor.tones().colors[kSurface], MakeColor(252, 237, 237));
  EXPECT_EQ(editor.tones().colors[kShadow], MakeColor(255, 150, 150));
  EXPECT_EQ(editor.tones().colors[kShade], MakeColor(252, 86, 86));
  EXPECT_EQ(editor.currentSlot(), 0);
  EXPECT_EQ(editor.schemeSlots()[0].surfaceColor, 0xEDEDFCu);
  EXPECT_EQ(editor.schemeSlots()[0].shadowColor, 0x9696FFu);
  EXPECT_EQ(editor.schemeSlots()[0].shadeColor, 0x5656FCu);
  EXPECT_TRUE(SameParams(editor.schemeSlots()[0].params, ToneParams{}));
  for (int i = 1; i < kSlotCount; ++i) {
    EXPECT_EQ(editor.schemeSlots()[static_cast<std::size_t>(i)], SchemeSlot{}) << i;
  }
  EXPECT_EQ(editor.background(), GreyColor(192));
}

// Each tone shows its colour, the grey of its luminance and the hue and saturation it was
// derived at, and the current slot takes the colours.
TEST(ToneEditorTest, ShowsTheTonesOfTheWorkedExamples) {
  for (const derivation_examples::DerivationExample& c : derivation_examples::kDerivationExamples) {
    SCOPED_TRACE(c.name);
    ToneEditor editor;
    editor.ChooseSlot(2);

    editor.SetParams(c.params);

    const ToneColors& shown = editor.tones();
    for (const ToneIndex tone : {kSurface, kShadow, kShade}) {
      SCOPED_TRACE(tone);
      const derivation_examples::ExpectedTone& expected = c.tones[tone];
      EXPECT_EQ(shown.colors[tone], expected.color);
      EXPECT_EQ(shown.greys[tone], GreyColor(expected.grey));
      EXPECT_FLOAT_EQ(shown.hues[tone], expected.h);
      EXPECT_FLOAT_EQ(shown.saturations[tone], expected.s);
    }
    const SchemeSlot& slot = editor.schemeSlots()[2];
    EXPECT_EQ(slot.surfaceColor, c.tones[kSurface].color);
    EXPECT_EQ(slot.shadowColor, c.tones[kShadow].color);
    EXPECT_EQ(slot.shadeColor, c.tones[kShade].color);
  }
}

TEST(ToneEditorTest, EachMutatorTellsEachChangeOnceAndNothingWhenNothingChanged) {
  using Step = std::function<void(ToneEditor&)>;
  struct Case {
    const char* name;
    Step prepare;
    Step mutate;
    Emitted emitted;
  };
  const Step nothing = [](ToneEditor&) {};
  const Case cases[] = {
      {"a parameter",
       nothing,
       [](ToneEditor& e) { e.SetParameter(ToneParameter::kSurfaceHue, 120); },
       {1, 1, 1, 0}},
      {"a parameter set to its value",
       nothing,
       [](ToneEditor& e) { e.SetParameter(ToneParameter::kSurfaceHue, 0); },
       {}},
      // The colours stay; the saturation the wheel is told is new.
      {"a parameter that changes no colour but the tone's saturation",
       nothing,
       [](ToneEditor& e) { e.SetParameter(ToneParameter::kSurfaceSat, 1.5f); },
       {1, 1, 1, 0}},
      {"minus zero for zero",
       nothing,
       [](ToneEditor& e) { e.SetParameter(ToneParameter::kShadowHueOffset, -0.0f); },
       {1, 0, 1, 0}},
      {"luminance ratios",
       nothing,
       [](ToneEditor& e) { e.SetLuminanceRatios(0.6f, 0.45f); },
       {1, 1, 1, 0}},
      {"the ratios it has", nothing, [](ToneEditor& e) { e.SetLuminanceRatios(0.75f, 0.75f); }, {}},
      {"all nine parameters",
       nothing,
       [](ToneEditor& e) { e.SetParams({.surfaceY = 0.5f, .surfaceHue = 200}); },
       {1, 1, 1, 0}},
      {"the parameters it has", nothing, [](ToneEditor& e) { e.SetParams({}); }, {}},
      {"a wheel point",
       nothing,
       [](ToneEditor& e) { e.SetWheelPoint(kShadow, 90, 0.5f); },
       {1, 1, 1, 0}},
      {"the wheel point it has",
       nothing,
       [](ToneEditor& e) { e.SetWheelPoint(kSurface, 0, 1); },
       {}},
      {"a picked tone", nothing, [](ToneEditor& e) { e.PickTone(kSurface, kRed); }, {1, 1, 1, 0}},
      {"the tone it has picked",
       [](ToneEditor& e) { e.PickTone(kSurface, kRed); },
       [](ToneEditor& e) { e.PickTone(kSurface, kRed); },
       {}},
      {"a matched tone", nothing, [](ToneEditor& e) { e.MatchTone(kSurface, kRed); }, {1, 1, 1, 0}},
      {"the tone it has matched",
       [](ToneEditor& e) { e.MatchTone(kShade, kRed); },
       [](ToneEditor& e) { e.MatchTone(kShade, kRed); },
       {}},
      {"another slot holding the same parameters",
       nothing,
       [](ToneEditor& e) { e.ChooseSlot(2); },
       {0, 0, 1, 0}},
      {"another slot",
       [](ToneEditor& e) { e.LoadScheme(NumberedScheme(), GreyColor(192)); },
       [](ToneEditor& e) { e.ChooseSlot(3); },
       {1, 1, 1, 0}},
      {"the current slot", nothing, [](ToneEditor& e) { e.ChooseSlot(0); }, {}},
      {"a background", nothing, [](ToneEditor& e) { e.SetBackground(kRed); }, {0, 0, 0, 1}},
      {"the background it has",
       nothing,
       [](ToneEditor& e) { e.SetBackground(GreyColor(192)); },
       {}},
      {"a scheme and background",
       nothing,
       [](ToneEditor& e) { e.LoadScheme(NumberedScheme(), kRed); },
       {1, 1, 1, 1}},
      {"a scheme whose slot 0 is the editor's",
       [](ToneEditor& e) {
         e.ChooseSlot(4);
         e.SetParameter(ToneParameter::kSurfaceHue, 120);
       },
       [](ToneEditor& e) {
         SchemeSlots scheme = e.schemeSlots();
         scheme[0] = scheme[4];
         e.LoadScheme(scheme, GreyColor(192));
       },
       {0, 0, 1, 0}},
      {"the scheme and background it has",
       nothing,
       [](ToneEditor& e) { e.LoadScheme(e.schemeSlots(), e.background()); },
       {}},
      {"placeholders", nothing, [](ToneEditor& e) { e.ResetScheme(); }, {0, 0, 1, 0}},
      {"placeholders again",
       [](ToneEditor& e) { e.ResetScheme(); },
       [](ToneEditor& e) { e.ResetScheme(); },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ToneEditor editor;
    c.prepare(editor);
    const SignalCounter counter(editor);

    c.mutate(editor);

    EXPECT_EQ(counter.counts(), c.emitted);
  }
}

TEST(ToneEditorTest, EverySignalComesAfterTheWholeChange) {
  struct State {
    ToneParams params;
    ToneColors tones;
    SchemeSlots scheme;
    int currentSlot;
    TColor background;
    bool operator==(const State&) const = default;
  };
  ToneEditor editor;
  editor.ChooseSlot(2);
  std::vector<State> seen;
  const auto record = [&] {
    seen.push_back({editor.params(), editor.tones(), editor.schemeSlots(), editor.currentSlot(),
                    editor.background()});
  };
  for (const auto signal : {&ToneEditor::paramsChanged, &ToneEditor::tonesChanged,
                            &ToneEditor::slotsChanged, &ToneEditor::backgroundChanged}) {
    QObject::connect(&editor, signal, record);
  }

  editor.LoadScheme(NumberedScheme(), kRed);

  ASSERT_EQ(seen.size(), 4u);
  const State final{editor.params(), editor.tones(), editor.schemeSlots(), editor.currentSlot(),
                    editor.background()};
  for (const State& state : seen) EXPECT_TRUE(state == final);
}

// A quarter into each strip's range differs from every default value.
TEST(ToneEditorTest, EachParameterHasItsOwnField) {
  for (const ToneParameterSpec& spec : kToneParameters) {
    SCOPED_TRACE(spec.name);
    const float value = static_cast<float>(
        spec.range.minimum + (static_cast<double>(spec.range.maximum) - spec.range.minimum) / 4);
    ToneEditor editor;
    ToneParams expected;
    expected.*spec.field = value;

    editor.SetParameter(spec.parameter, value);

    EXPECT_TRUE(SameParams(editor.params(), expected));
    EXPECT_EQ(ParameterOf(editor.params(), spec.parameter), value);
    ExpectCurrentSlotWritten(editor);
  }
}

TEST(ToneEditorTest, AChangeWritesOnlyTheCurrentSlot) {
  ToneEditor editor;
  editor.ChooseSlot(3);
  editor.SetParameter(ToneParameter::kSurfaceHue, 120);
  EXPECT_EQ(editor.schemeSlots()[3].params.surfaceHue, 120.0f);
  EXPECT_EQ(editor.schemeSlots()[3].surfaceColor, editor.tones().colors[kSurface]);
  for (int i : {1, 2, 4, 5})
    EXPECT_EQ(editor.schemeSlots()[static_cast<std::size_t>(i)], SchemeSlot{}) << i;
  EXPECT_EQ(editor.schemeSlots()[0].params.surfaceHue, 0.0f);
  EXPECT_EQ(editor.schemeSlots()[0].surfaceColor, 0xEDEDFCu);
}

TEST(ToneEditorTest, APresetSetsBothRatiosAndTheGreysFollow) {
  struct Case {
    const char* name;
    float shadowRatio;
    float shadeRatio;
    int shadowGrey;
    int shadeGrey;
  };
  // The surface stays at its default luminance 0.95, grey 242.
  const Case cases[] = {
      {"90,90", 0.9f, 0.9f, 218, 196},  {"85,90", 0.85f, 0.9f, 206, 185},
      {"80,80", 0.8f, 0.8f, 194, 155},  {"80,75", 0.8f, 0.75f, 194, 145},
      {"70,70", 0.7f, 0.7f, 170, 119},  {"70,50", 0.7f, 0.5f, 170, 85},
      {"65,90", 0.65f, 0.9f, 157, 142}, {"65,80", 0.65f, 0.8f, 157, 126},
      {"65,60", 0.65f, 0.6f, 157, 94},  {"60,70", 0.6f, 0.7f, 145, 102},
      {"60,45", 0.6f, 0.45f, 145, 65},  {"40,50", 0.4f, 0.5f, 97, 48},
      {"80,40", 0.8f, 0.4f, 194, 78},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ToneEditor editor;
    editor.SetParameter(ToneParameter::kSurfaceHue, 30);
    const SignalCounter counter(editor);

    editor.SetLuminanceRatios(c.shadowRatio, c.shadeRatio);

    EXPECT_TRUE(
        SameParams(editor.params(),
                   {.shadowYRatio = c.shadowRatio, .shadeYRatio = c.shadeRatio, .surfaceHue = 30}));
    EXPECT_EQ(editor.tones().greys[kSurface], GreyColor(242));
    EXPECT_EQ(editor.tones().greys[kShadow], GreyColor(c.shadowGrey));
    EXPECT_EQ(editor.tones().greys[kShade], GreyColor(c.shadeGrey));
    ExpectCurrentSlotWritten(editor);
    EXPECT_EQ(counter.counts(), (Emitted{1, 1, 1, 0}));
  }
}

TEST(ToneEditorTest, AWheelPointSetsTheToneItIsFor) {
  const float full = static_cast<float>(80 / 79.5);
  const float corner = static_cast<float>(std::sqrt(2 * 84 * 84) / 79.5);
  struct Case {
    const char* name;
    ToneParams before;
    ToneIndex tone;
    float hue;
    float saturation;
    ToneParams after;
  };
  // The defaults: surface hue 0 and saturation 1, no offsets.
  const Case cases[] = {
      {"east", {}, kSurface, 0, full, {.surfaceHue = 0, .surfaceSat = full}},
      {"north", {}, kSurface, 90, full, {.surfaceHue = 90, .surfaceSat = full}},
      {"west", {}, kSurface, 180, full, {.surfaceHue = 180, .surfaceSat = full}},
      {"south", {}, kSurface, 270, full, {.surfaceHue = 270, .surfaceSat = full}},
      {"centre", {}, kSurface, 0, 0, {.surfaceHue = 0, .surfaceSat = 0}},
      {"corner, saturation above 1",
       {},
       kSurface,
       135,
       corner,
       {.surfaceHue = 135, .surfaceSat = corner}},
      {"the shadow",
       {},
       kShadow,
       90,
       full,
       {.shadowHueOffset = 90, .shadowSatOffset = full - 1.0f}},
      {"the shade",
       {.surfaceHue = 30, .shadowHueOffset = 20, .surfaceSat = 0.5f, .shadowSatOffset = 0.1f},
       kShade,
       180,
       full,
       {.surfaceHue = 30,
        .shadowHueOffset = 20,
        .shadeHueOffset = 130,
        .surfaceSat = 0.5f,
        .shadowSatOffset = 0.1f,
        .shadeSatOffset = full - 0.6f}},
      {"a shadow offset beyond 180 stays",
       {},
       kShadow,
       270,
       full,
       {.shadowHueOffset = 270, .shadowSatOffset = full - 1.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ToneEditor editor;
    editor.SetParams(c.before);

    editor.SetWheelPoint(c.tone, c.hue, c.saturation);

    const ToneParams& got = editor.params();
    EXPECT_NEAR(got.surfaceHue, c.after.surfaceHue, 1e-4);
    EXPECT_NEAR(got.surfaceSat, c.after.surfaceSat, 1e-6);
    EXPECT_NEAR(got.shadowHueOffset, c.after.shadowHueOffset, 1e-4);
    EXPECT_NEAR(got.shadowSatOffset, c.after.shadowSatOffset, 1e-6);
    EXPECT_NEAR(got.shadeHueOffset, c.after.shadeHueOffset, 1e-4);
    EXPECT_NEAR(got.shadeSatOffset, c.after.shadeSatOffset, 1e-6);
    EXPECT_EQ(got.surfaceY, c.after.surfaceY);
    EXPECT_EQ(got.shadowYRatio, c.after.shadowYRatio);
    EXPECT_EQ(got.shadeYRatio, c.after.shadeYRatio);
    ExpectCurrentSlotWritten(editor);
  }
}

TEST(ToneEditorTest, AShadowOffsetIsNotWrappedButTheDerivedHueIsThePointsHue) {
  ToneEditor editor;
  editor.SetParameter(ToneParameter::kSurfaceHue, 350);
  const float hue = static_cast<float>(-std::atan2(74 - 84, 143 - 84) * 180 / std::numbers::pi);

  editor.SetWheelPoint(kShadow, hue, 0.75f);

  EXPECT_NEAR(editor.params().shadowHueOffset, hue - 350.0, 1e-4);
  EXPECT_LT(editor.params().shadowHueOffset, -340);
  EXPECT_NEAR(DeriveTones(editor.params())[kShadow].h, hue, 1e-4);
  EXPECT_NEAR(DeriveTones(editor.params())[kShadow].s, 0.75, 1e-6);
  ExpectCurrentSlotWritten(editor);
}

TEST(ToneEditorTest, TheShadowAtTheSurfacesPointHasNoOffsets) {
  const float hue = static_cast<float>(-std::atan2(44 - 84, 124 - 84) * 180 / std::numbers::pi);
  const float saturation = static_cast<float>(std::sqrt(2 * 40 * 40) / 79.5);
  ToneEditor editor;
  editor.SetWheelPoint(kSurface, hue, saturation);
  editor.SetWheelPoint(kShadow, hue, saturation);
  EXPECT_TRUE(SameBits(editor.params().shadowHueOffset, 0));
  EXPECT_TRUE(SameBits(editor.params().shadowSatOffset, 0));
}

// Every colour the pickup turns into parameters does the same through the editor, which writes
// them into the current slot and leaves the rest of the scheme alone.
TEST(ToneEditorTest, APickedColorBecomesToneParameters) {
  for (const pickup_examples::PickupExample& c : pickup_examples::kPickupExamples) {
    SCOPED_TRACE(c.name);
    ToneEditor editor;
    editor.SetParams(c.before);

    editor.PickTone(c.tone, c.color);

    EXPECT_TRUE(NearParams(editor.params(), c.after));
    ExpectCurrentSlotWritten(editor);
    EXPECT_EQ(editor.currentSlot(), 0);
    EXPECT_EQ(editor.background(), GreyColor(192));
  }
}

// The nearest tone is found from the parameters held, and its colour is what the editor shows.
TEST(ToneEditorTest, AMatchedColorTakesTheNearestToneOfTheGrid) {
  const ToneParams before{.surfaceY = 0.7f, .shadowYRatio = 0.6f, .surfaceHue = 40};
  for (const ToneIndex tone : {kSurface, kShadow, kShade}) {
    SCOPED_TRACE(tone);
    ToneEditor editor;
    editor.ChooseSlot(3);
    editor.SetParams(before);

    const NearestTone nearest = editor.MatchTone(tone, MakeColor(0xC8, 0x32, 0x4B));

    const NearestTone expected = FindNearestTone(before, tone, MakeColor(0xC8, 0x32, 0x4B));
    EXPECT_TRUE(SameParams(nearest.params, expected.params));
    EXPECT_EQ(nearest.reached, expected.reached);
    EXPECT_TRUE(SameParams(editor.params(), expected.params));
    EXPECT_EQ(editor.tones().colors[tone], expected.reached);
    EXPECT_EQ(editor.currentSlot(), 3);
    ExpectCurrentSlotWritten(editor);
  }
}

TEST(ToneEditorTest, ChoosingASlotLoadsItsParametersAndDerivesItsColorsAgain) {
  ToneEditor editor;
  SchemeSlots scheme = NumberedScheme();
  scheme[2].params.shadowHueOffset = 30;
  editor.LoadScheme(scheme, GreyColor(192));

  editor.ChooseSlot(2);

  EXPECT_EQ(editor.currentSlot(), 2);
  EXPECT_TRUE(SameParams(editor.params(), scheme[2].params));
  ExpectCurrentSlotWritten(editor);
  EXPECT_NE(editor.schemeSlots()[2].surfaceColor, scheme[2].surfaceColor)
      << "the colours kept in the slot are not taken";
  for (int i : {1, 3, 4, 5}) {
    EXPECT_EQ(editor.schemeSlots()[static_cast<std::size_t>(i)],
              scheme[static_cast<std::size_t>(i)])
        << i;
  }
}

TEST(ToneEditorTest, ReturningToASlotShowsItsEditAgain) {
  ToneEditor editor;
  editor.ChooseSlot(3);
  editor.SetParameter(ToneParameter::kSurfaceHue, 200);
  editor.SetParameter(ToneParameter::kShadeYRatio, 0.5f);
  const ToneParams edited = editor.params();
  const ToneColors editedTones = editor.tones();

  editor.ChooseSlot(0);
  EXPECT_TRUE(SameParams(editor.params(), ToneParams{}));
  EXPECT_NE(editor.tones(), editedTones);

  editor.ChooseSlot(3);
  EXPECT_EQ(editor.currentSlot(), 3);
  EXPECT_TRUE(SameParams(editor.params(), edited));
  EXPECT_EQ(editor.tones(), editedTones);
}

TEST(ToneEditorTest, LoadingASchemeTakesItsSlotsAndBackgroundAndChoosesSlotZero) {
  ToneEditor editor;
  editor.ChooseSlot(3);
  const SchemeSlots scheme = NumberedScheme();

  editor.LoadScheme(scheme, kRed);

  EXPECT_EQ(editor.background(), kRed);
  EXPECT_EQ(editor.currentSlot(), 0);
  EXPECT_TRUE(SameParams(editor.params(), scheme[0].params));
  ExpectCurrentSlotWritten(editor);
  for (int i = 1; i < kSlotCount; ++i) {
    EXPECT_EQ(editor.schemeSlots()[static_cast<std::size_t>(i)],
              scheme[static_cast<std::size_t>(i)])
        << i;
  }
}

TEST(ToneEditorTest, ResettingTheSchemeKeepsTheEditorUntilTheNextChange) {
  ToneEditor editor;
  editor.LoadScheme(NumberedScheme(), kRed);
  editor.ChooseSlot(2);
  const ToneParams params = editor.params();
  const ToneColors tones = editor.tones();

  editor.ResetScheme();

  for (int i = 0; i < kSlotCount; ++i) {
    EXPECT_EQ(editor.schemeSlots()[static_cast<std::size_t>(i)], SchemeSlot{}) << i;
  }
  EXPECT_EQ(editor.currentSlot(), 2);
  EXPECT_TRUE(SameParams(editor.params(), params));
  EXPECT_EQ(editor.tones(), tones);
  EXPECT_EQ(editor.background(), kRed) << "the background stays";

  editor.SetParameter(ToneParameter::kSurfaceY, 0.5f);
  ExpectCurrentSlotWritten(editor);
  EXPECT_EQ(editor.schemeSlots()[0], SchemeSlot{});
}

// The wheel shows each tone at the hue and saturation it was derived at: the shadow's hue wraps
// into 0..360 and its saturation stops at 0, and the shade is relative to those.
TEST(ToneEditorTest, TheTonesCarryTheirHueAndSaturationAfterWrapAndBound) {
  ToneEditor editor;
  editor.SetParams({.surfaceHue = 350,
                    .shadowHueOffset = 100,
                    .shadeHueOffset = -60,
                    .surfaceSat = 0.2f,
                    .shadowSatOffset = -0.5f,
                    .shadeSatOffset = 0.5f});
  EXPECT_EQ(editor.tones().hues, (std::array<float, 3>{350, 90, 30}));
  EXPECT_EQ(editor.tones().saturations, (std::array<float, 3>{0.2f, 0, 0.5f}));
}

TEST(ToneEditorTest, RecallTakesAllNineParametersBitForBit) {
  struct Case {
    const char* name;
    ToneParams params;
  };
  const Case cases[] = {
      {"every field its own value", {0.5f, 0.25f, 0.125f, 200, -30, 45, 0.75f, -0.5f, 0.25f}},
      {"values beyond the strips", {2, 3, -1, 720, -540, 400, 5, 3, -5}},
      {"minus zeros", {-0.0f, 0.75f, 0.75f, -0.0f, -0.0f, -0.0f, 1, -0.0f, -0.0f}},
      {"a NaN hue", {.surfaceHue = std::numeric_limits<float>::quiet_NaN()}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ToneEditor editor;
    editor.ChooseSlot(4);

    editor.SetParams(c.params);

    EXPECT_TRUE(SameParams(editor.params(), c.params));
    ExpectCurrentSlotWritten(editor);
    const SignalCounter counter(editor);
    editor.SetParams(c.params);
    EXPECT_EQ(counter.counts(), Emitted{}) << "recalling it again changes nothing";
  }
}

}  // namespace
}  // namespace tintfolio

namespace tintfolio {
namespace {

// The lightness model is part of what the tones are derived from: a change derives the same
// numbers again, the slot keeps it, and the picks and matches measure in it.
TEST(ToneEditorTest, TheLightnessModelDerivesTheSameNumbersAgainAndStaysWithItsSlot) {
  ToneParams saturatedBlue;
  saturatedBlue.surfaceY = 0.3f;
  saturatedBlue.surfaceHue = 240;
  ToneEditor editor;
  editor.SetParams(saturatedBlue);
  const ToneColors classic = editor.tones();
  const SignalCounter told(editor);

  editor.SetLightness(LightnessModel::kOkLab);
  EXPECT_EQ((told.counts()), (Emitted{1, 1, 1, 0}));
  EXPECT_EQ(editor.lightness(), LightnessModel::kOkLab);
  EXPECT_TRUE(SameParams(editor.params(), saturatedBlue));
  const DerivedTones oklab = DeriveTones(saturatedBlue, LightnessModel::kOkLab);
  for (int tone = kSurface; tone <= kShade; ++tone) {
    EXPECT_EQ(editor.tones().colors[tone], ColorFromRgb(oklab[tone].color)) << tone;
    EXPECT_EQ(editor.tones().greys[tone], GreyOfLightness(LightnessModel::kOkLab, oklab[tone].y));
  }
  EXPECT_NE(editor.tones().colors[kSurface], classic.colors[kSurface]);
  EXPECT_EQ(editor.schemeSlots()[0].lightness, LightnessModel::kOkLab);
  editor.SetLightness(LightnessModel::kOkLab);
  EXPECT_EQ((told.counts()), (Emitted{1, 1, 1, 0})) << "the same model again changes nothing";

  editor.ChooseSlot(1);
  EXPECT_EQ(editor.lightness(), LightnessModel::kClassic);
  editor.ChooseSlot(0);
  EXPECT_EQ(editor.lightness(), LightnessModel::kOkLab);
  EXPECT_EQ(editor.tones().colors[kSurface], ColorFromRgb(oklab[kSurface].color));

  const TColor violet = MakeColor(120, 40, 200);
  editor.MatchTone(kSurface, violet);
  EXPECT_EQ(editor.tones().colors[kSurface],
            FindNearestTone(saturatedBlue, kSurface, violet, LightnessModel::kOkLab).reached);
}

}  // namespace
}  // namespace tintfolio
