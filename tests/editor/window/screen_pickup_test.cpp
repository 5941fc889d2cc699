#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QTest>

#include "editor/widgets/scheme_palette_view.h"
#include "editor/widgets/tone_preview.h"
#include "tests/editor/window/editor_fixture.h"

namespace tintfolio {
namespace {

using ScreenPickupTest = EditorTest;

constexpr TColor kRed = MakeColor(255, 0, 0);
constexpr TColor kYellow = MakeColor(255, 255, 0);
constexpr TColor kOrange = MakeColor(255, 85, 0);

TEST_F(ScreenPickupTest, EachPickTakesItsToneFromThePixelUnderTheCursor) {
  struct Case {
    const char* name;
    const char* action;
    ToneIndex tone;
  };
  const Case cases[] = {{"F1 surface", "pickSurfaceAction", kSurface},
                        {"F2 shadow", "pickShadowAction", kShadow},
                        {"F3 shade", "pickShadeAction", kShade}};
  const ToneParams before{.surfaceY = 0.8f, .shadowYRatio = 0.5f, .surfaceHue = 300};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editor().SetParams(before);
    ToneEditor expected;
    expected.SetParams(before);
    expected.PickTone(c.tone, kOrange);
    desktop->screenPixel = kOrange;

    Trigger(c.action);

    EXPECT_EQ(editor().params(), expected.params());
    EXPECT_EQ(editor().schemeSlots()[0], expected.schemeSlots()[0]);
    for (const ToneIndex tone : {kSurface, kShadow, kShade}) {
      EXPECT_EQ(ShownColor(tone), expected.tones().colors[tone]) << tone;
      EXPECT_EQ(ShownGrey(tone), expected.tones().greys[tone]) << tone;
    }
    EXPECT_TRUE(desktop->errors.empty());
  }
}

TEST_F(ScreenPickupTest, OutOfRangeValuesShowOnTheStripsUnclamped) {
  struct Case {
    const char* name;
    ToneParams before;
    const char* action;
    const char* slider;
    const char* text;
  };
  const Case cases[] = {
      {"F2 shadow saturation offset 1.5",
       {.surfaceSat = -0.5f},
       "pickShadowAction",
       "shadowSaturationSlider",
       "+150.00%"},
      {"F3 shade saturation offset 1.8",
       {.surfaceSat = 0.2f, .shadowSatOffset = -1},
       "pickShadeAction",
       "shadeSaturationSlider",
       "+180.00%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editor().SetParams(c.before);
    desktop->screenPixel = kRed;
    Trigger(c.action);
    EXPECT_EQ(ValueLabelOf(c.slider)->text(), QString::fromUtf8(c.text));
  }
}

TEST_F(ScreenPickupTest, PickupWritesTheCurrentSlotAndLeavesTheDocumentAlone) {
  QTest::mouseClick(Find<SchemePaletteView>("schemePalette"), Qt::LeftButton, {}, QPoint(60, 60));
  desktop->screenPixel = kRed;
  Trigger("pickSurfaceAction");
  EXPECT_EQ(editor().currentSlot(), 2);
  EXPECT_EQ(editor().schemeSlots()[2].params, editor().params());
  EXPECT_EQ(editor().schemeSlots()[2].surfaceColor, ShownColor(kSurface));
  EXPECT_EQ(editor().schemeSlots()[0].params, ToneParams{});
  EXPECT_FALSE(document().modified());
}

TEST_F(ScreenPickupTest, F5TakesThePreviewBackgroundOnly) {
  const TonePreview* preview = Find<TonePreview>("tonePreview");
  const TColor surface = ShownColor(kSurface);
  desktop->screenPixel = MakeColor(10, 20, 30);
  Trigger("pickBackgroundAction");
  EXPECT_EQ(editor().background(), MakeColor(10, 20, 30));
  EXPECT_EQ(PixelAt(preview->picture(), 0, 0), MakeColor(10, 20, 30)) << "the preview's corner";
  EXPECT_EQ(PixelAt(Find<SchemePaletteView>("schemePalette")->picture(), 2, 2),
            MakeColor(10, 20, 30))
      << "the scheme palette's margin";
  EXPECT_EQ(editor().params(), ToneParams{});
  EXPECT_EQ(ShownColor(kSurface), surface);
  EXPECT_TRUE(desktop->errors.empty());

  Trigger("whiteBackgroundAction");
  EXPECT_EQ(editor().background(), GreyColor(255));
  EXPECT_EQ(PixelAt(preview->picture(), 0, 0), GreyColor(255));
}

TEST_F(ScreenPickupTest, UnreadableScreenChangesNothingAndSaysSo) {
  struct Case {
    const char* name;
    const char* action;
  };
  const Case cases[] = {{"F1", "pickSurfaceAction"},
                        {"F2", "pickShadowAction"},
                        {"F3", "pickShadeAction"},
                        {"F5", "pickBackgroundAction"}};
  const ToneParams before{.surfaceY = 0.5f, .surfaceHue = 200, .shadowHueOffset = 20};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editor().SetParams(before);
    const TColor surface = ShownColor(kSurface);
    desktop->errors.clear();
    desktop->screenPixel.reset();
    Trigger(c.action);
    ASSERT_EQ(desktop->errors.size(), 1u);
    EXPECT_EQ(desktop->errors[0], QString::fromUtf8("画面の色を読み取れません。"));
    EXPECT_EQ(editor().params(), before);
    EXPECT_EQ(ShownColor(kSurface), surface);
    EXPECT_EQ(editor().background(), GreyColor(192));
  }
}

TEST_F(ScreenPickupTest, FunctionKeysPickWhileTheWindowHasTheFocus) {
  struct Case {
    const char* name;
    Qt::Key key;
    float ToneParams::*changed;
    float value;
  };
  const Case cases[] = {{"F1 surface", Qt::Key_F1, &ToneParams::surfaceY, 0.3f},
                        {"F2 shadow", Qt::Key_F2, &ToneParams::shadowYRatio, 0.3157895f},
                        {"F3 shade", Qt::Key_F3, &ToneParams::shadeYRatio, 0.4210526f}};
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editor().SetParams({});
    desktop->screenPixel = kRed;
    QTest::keyClick(window.get(), c.key);
    EXPECT_NEAR(editor().params().*c.changed, c.value, 1e-6);
  }
  desktop->screenPixel = kYellow;
  QTest::keyClick(window.get(), Qt::Key_F5);
  EXPECT_EQ(editor().background(), kYellow);
}

}  // namespace
}  // namespace tintfolio
