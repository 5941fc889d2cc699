/*
 * Checks the commands that take a tone or the preview background from a pixel of the screen, from
 * the trigger to the sliders, the scheme slots, the preview and the undo history. The scripted
 * desktop stands in for the system's picker: it answers at once with the pixel set on it, cancels,
 * fails when there is no pixel, or stays open until the test answers. Expected tones mostly come
 * from a second, windowless tone editor given the same parameters and the same pick. The later
 * tests deal with answers that arrive after other edits or in the middle of a drag.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <vector>

#include "editor/widgets/scheme_palette_view.h"
#include "editor/widgets/screen_pick_button.h"
#include "editor/widgets/tone_preview.h"
#include "editor/widgets/tone_slider.h"
#include "tests/editor/window/editor_fixture.h"

namespace tintfolio {
namespace {

// Tests that loop over cases set the parameters again in each round, since a pick changes values
// that the next one would build on.
class ScreenPickupTest : public EditorTest {
 protected:
  // The four pick commands and the buttons that trigger them.
  bool PicksEnabled() const {
    bool all = true;
    bool any = false;
    for (const char* name : kPickActions) {
      const bool enabled = Find<QAction>(name)->isEnabled();
      all = all && enabled;
      any = any || enabled;
    }
    for (const char* name : kPickButtons) {
      const bool enabled = Find<ScreenPickButton>(name)->isEnabled();
      all = all && enabled;
      any = any || enabled;
    }
    // `all` and `any` agree only when the eight actions and buttons are in the same state. A mixed
    // state has no truthful yes or no, so it throws, which GoogleTest reports as a failure of the
    // test.
    if (all != any) throw std::runtime_error("some picks are enabled and some are not");
    return all;
  }

  static constexpr const char* kPickActions[] = {"pickSurfaceAction", "pickShadowAction",
                                                 "pickShadeAction", "pickBackgroundAction"};
  static constexpr const char* kPickButtons[] = {"pickSurfaceButton", "pickShadowButton",
                                                 "pickShadeButton", "pickBackgroundButton"};
};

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
  // Values away from the defaults, so that a pick which fell back to the start-up parameters would
  // give a different result.
  const ToneParams before{.surfaceY = 0.8f, .shadowYRatio = 0.5f, .surfaceHue = 300};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editor().SetParams(before);
    // A model with no window around it makes the same pick. The window's parameters, its current
    // slot and what it shows are then held against the model.
    ToneEditor expected;
    expected.SetParams(before);
    expected.PickTone(c.tone, kOrange);
    desktop->screenPixel = kOrange;

    Trigger(c.action);

    EXPECT_EQ(editor().params(), expected.params());
    EXPECT_EQ(editor().schemeSlots()[0], expected.schemeSlots()[0]);
    // Compares the three tones and not only the picked one, because a pick can move the tones
    // derived from it as well.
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
  // Pure red has saturation 1, and offsets add up from tone to tone. In the first case the shadow
  // needs 1 - (-0.5) = 1.5 over the surface. In the second the shadow stands at 0.2 - 1 = -0.8, so
  // the shade needs 1 - (-0.8) = 1.8 over it.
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
  // This click selects slot 2, as the check of currentSlot() below confirms. Slot 0 must then keep
  // its defaults, which shows that the pick wrote to the selected slot and not to the first.
  QTest::mouseClick(Find<SchemePaletteView>("schemePalette"), Qt::LeftButton, {}, QPoint(60, 60));
  desktop->screenPixel = kRed;
  Trigger("pickSurfaceAction");
  EXPECT_EQ(editor().currentSlot(), 2);
  EXPECT_EQ(editor().schemeSlots()[2].params, editor().params());
  EXPECT_EQ(editor().schemeSlots()[2].surfaceColor, ShownColor(kSurface));
  EXPECT_EQ(editor().schemeSlots()[0].params, ToneParams{});
  // Scheme slots aren't part of the palette document, so a pick doesn't make it count as changed.
  EXPECT_FALSE(document().modified());
}

TEST_F(ScreenPickupTest, F5TakesThePreviewBackgroundOnly) {
  const TonePreview* preview = Find<TonePreview>("tonePreview");
  // Kept from before the pick, to show that a new background leaves the tones alone.
  const TColor surface = ShownColor(kSurface);
  desktop->screenPixel = MakeColor(10, 20, 30);
  Trigger("pickBackgroundAction");
  EXPECT_EQ(editor().background(), MakeColor(10, 20, 30));
  // Corner and margin pixels lie outside the drawn tones, so they show the background itself.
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
    // With no pixel set, the desktop can't read the screen and the pick ends as failed. Unlike a
    // cancelled pick, this has to be told to the user.
    desktop->screenPixel.reset();
    Trigger(c.action);
    ASSERT_EQ(desktop->errors.size(), 1u);
    EXPECT_EQ(desktop->errors[0], QString::fromUtf8("画面の色を読み取れません。"));
    EXPECT_EQ(editor().params(), before);
    EXPECT_EQ(ShownColor(kSurface), surface);
    // Grey 192 is the start value of the background. It is checked in each case, as the F5 pick is
    // the one that could change it.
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
  // The same red gives 0.3 as a luminance but other numbers as ratios, because shadow and shade
  // are stored relative to other tones. The two ratios therefore rest on the default parameters
  // restored before each key, and have to be worked out again if those defaults change.
  const Case cases[] = {{"F1 surface", Qt::Key_F1, &ToneParams::surfaceY, 0.3f},
                        {"F2 shadow", Qt::Key_F2, &ToneParams::shadowYRatio, 0.3157895f},
                        {"F3 shade", Qt::Key_F3, &ToneParams::shadeYRatio, 0.4210526f}};
  // Shortcuts reach only the active window, so the test waits for activation; without it the keys
  // could be lost and the failures would look like wrong picks.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editor().SetParams({});
    desktop->screenPixel = kRed;
    QTest::keyClick(window.get(), c.key);
    // The case names the parameter through a pointer to member, so one check serves three
    // different fields. The tolerance allows for float rounding.
    EXPECT_NEAR(editor().params().*c.changed, c.value, 1e-6);
  }
  desktop->screenPixel = kYellow;
  QTest::keyClick(window.get(), Qt::Key_F5);
  EXPECT_EQ(editor().background(), kYellow);
}

TEST_F(ScreenPickupTest, ACancelledPickChangesNothingAndSaysNothing) {
  const ToneParams before{.surfaceY = 0.5f, .surfaceHue = 200, .shadowHueOffset = 20};
  editor().SetParams(before);
  const TColor surface = ShownColor(kSurface);
  desktop->pickBehaviour = ScriptedDesktop::PickBehaviour::kCancel;
  // A readable colour is set on purpose: if the cancelled pick were treated as a finished one, red
  // would show up in the parameters.
  desktop->screenPixel = kRed;
  for (const char* action : kPickActions) {
    SCOPED_TRACE(action);
    Trigger(action);
    EXPECT_TRUE(desktop->errors.empty());
    EXPECT_EQ(editor().params(), before);
    EXPECT_EQ(ShownColor(kSurface), surface);
    EXPECT_EQ(editor().background(), GreyColor(192));
    // SetParams itself leaves no undo step, so the stack stays empty unless a cancelled pick adds
    // one.
    EXPECT_EQ(window->history().stack().count(), 0);
    EXPECT_TRUE(PicksEnabled());
  }
  // Proves that each of the four actions did reach the picker. If none had started, the checks in
  // the loop would pass just the same.
  EXPECT_EQ(desktop->picksStarted, 4);
}

// While the desktop's picker is open the window takes other edits, and no second pick starts.
TEST_F(ScreenPickupTest, AnOpenPickLeavesTheWindowUsableAndRefusesASecondPick) {
  desktop->pickBehaviour = ScriptedDesktop::PickBehaviour::kKeepOpen;
  Trigger("pickShadowAction");
  ASSERT_TRUE(desktop->pickOpen());
  EXPECT_FALSE(PicksEnabled());

  auto* strip = Find<ToneSlider>("surfaceLuminanceSlider");
  strip->setFocus();
  const float luminance = editor().params().surfaceY;
  // An ordinary edit while the picker is open must work and become an undo step as usual.
  QTest::keyClick(strip, Qt::Key_Right);
  EXPECT_GT(editor().params().surfaceY, luminance);
  EXPECT_EQ(window->history().stack().count(), 1);

  // Tries the ways a second pick could begin: actions, a button and shortcut keys. The count of
  // started picks must stay at the one already open.
  for (const char* action : kPickActions) Trigger(action);
  QTest::mouseClick(Find<ScreenPickButton>("pickSurfaceButton"), Qt::LeftButton);
  window->activateWindow();
  QTest::keyClick(window.get(), Qt::Key_F1);
  QTest::keyClick(window.get(), Qt::Key_F5);
  EXPECT_EQ(desktop->picksStarted, 1);
  EXPECT_TRUE(desktop->errors.empty());
}

// The colour goes to the tone asked for when the pick started, as one step of its own.
TEST_F(ScreenPickupTest, ALateAnswerSetsTheToneAskedForAsOneStep) {
  struct Case {
    const char* name;
    const char* action;
    ToneIndex tone;
  };
  const Case cases[] = {{"surface", "pickSurfaceAction", kSurface},
                        {"shadow", "pickShadowAction", kShadow},
                        {"shade", "pickShadeAction", kShade}};
  const ToneParams before{.surfaceY = 0.8f, .shadowYRatio = 0.5f, .surfaceHue = 300};
  desktop->pickBehaviour = ScriptedDesktop::PickBehaviour::kKeepOpen;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    editor().SetParams(before);
    // Cleared after the parameters are set and before the pick starts, so that the count below
    // covers this round alone.
    window->history().stack().clear();
    Trigger(c.action);
    auto* strip = Find<ToneSlider>("surfaceHueSlider");
    strip->setFocus();
    // Home moves the hue from 300 to 0 while the pick is open, so the late answer meets parameters
    // other than those at its start.
    QTest::keyClick(strip, Qt::Key_Home);
    ToneEditor expected;
    // The expected pick is worked out from the parameters as they are now, after the edit: the
    // tone is fixed when the pick starts, but the values it is applied to are those in force when
    // the answer arrives.
    expected.SetParams(editor().params());
    expected.PickTone(c.tone, kOrange);

    desktop->AnswerOpenPick(ScreenPick::Picked(kOrange));

    EXPECT_EQ(editor().params(), expected.params());
    for (const ToneIndex tone : {kSurface, kShadow, kShade}) {
      EXPECT_EQ(ShownColor(tone), expected.tones().colors[tone]) << tone;
    }
    EXPECT_TRUE(PicksEnabled());
    // One step for the Home key and one for the pick. The undo that follows must take back only
    // the pick, leaving the hue at 0 and the surface luminance at 0.8.
    EXPECT_EQ(window->history().stack().count(), 2);
    Trigger("undoAction");
    EXPECT_EQ(editor().params().surfaceHue, 0);
    EXPECT_EQ(editor().params().surfaceY, before.surfaceY);
  }
}

TEST_F(ScreenPickupTest, ALateCancelOrFailureEndsThePick) {
  struct Case {
    const char* name;
    ScreenPick answer;
    std::vector<QString> errors;
  };
  const Case cases[] = {
      {"cancelled", ScreenPick::Cancelled(), {}},
      {"failed", ScreenPick::Failed(), {QString::fromUtf8("画面の色を読み取れません。")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    desktop->errors.clear();
    // The previous round ends with an undo, and an undone step still counts in count(), so the
    // check for zero steps needs a cleared stack.
    window->history().stack().clear();
    desktop->pickBehaviour = ScriptedDesktop::PickBehaviour::kKeepOpen;
    Trigger("pickBackgroundAction");
    desktop->AnswerOpenPick(c.answer);
    EXPECT_EQ(desktop->errors, c.errors);
    EXPECT_EQ(editor().background(), GreyColor(192));
    EXPECT_EQ(window->history().stack().count(), 0);
    EXPECT_TRUE(PicksEnabled());

    // A pick that ended without a colour must not block the next one, so an ordinary pick follows.
    // Its undo brings back the grey 192 that the next round expects.
    desktop->pickBehaviour = ScriptedDesktop::PickBehaviour::kTakeThePixel;
    desktop->screenPixel = kYellow;
    Trigger("pickBackgroundAction");
    EXPECT_EQ(editor().background(), kYellow);
    Trigger("undoAction");
  }
}

// A pick that ends during a drag on a strip does not become part of the drag's step.
TEST_F(ScreenPickupTest, APickEndingDuringADragIsAStepOfItsOwn) {
  desktop->pickBehaviour = ScriptedDesktop::PickBehaviour::kKeepOpen;
  Trigger("pickBackgroundAction");
  auto* strip = Find<ToneSlider>("surfaceHueSlider");
  QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(40, 10));
  desktop->AnswerOpenPick(ScreenPick::Picked(kYellow));
  // Built by hand so that the event says the left button is held, which makes it part of the drag.
  // The button argument itself is NoButton, because no button changed state during a move.
  QMouseEvent move(QEvent::MouseMove, QPointF(60, 10), strip->mapToGlobal(QPointF(60, 10)),
                   Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(strip, &move);
  QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(60, 10));
  const float draggedHue = editor().params().surfaceHue;
  EXPECT_EQ(editor().background(), kYellow);
  // The three steps are the part of the drag before the answer, the pick, and the part after it.
  // Had the moves on both sides of the pick been merged, there would be fewer.
  EXPECT_EQ(window->history().stack().count(), 3);

  // The first undo takes back only the second part of the drag, so the hue changes while the
  // yellow stays. The second undo takes back the pick.
  Trigger("undoAction");
  EXPECT_EQ(editor().background(), kYellow);
  EXPECT_NE(editor().params().surfaceHue, draggedHue);
  Trigger("undoAction");
  EXPECT_EQ(editor().background(), GreyColor(192));
}

}  // namespace
}  // namespace tintfolio
