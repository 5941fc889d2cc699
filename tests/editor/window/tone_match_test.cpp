/*
 * Feeds colours to a whole editor window through typed keys, the clipboard and actions, and checks
 * the tone numbers, field texts, status note and undo steps that follow. The expected numbers come
 * from FindNearestTone, or for plain picks from a second ToneEditor, run on the same kBefore that
 * StartOver puts into the window. StartOver also empties the undo stack, so the count read later
 * is the number of steps the input made. The close-match setting is stored outside the window, so
 * the fixture switches it off before a test and forgets it afterwards.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QSettings>
#include <QTest>
#include <functional>
#include <memory>

#include "color/color_text.h"
#include "color/nearest_tone.h"
#include "editor/platform/settings.h"
#include "editor/widgets/color_swatch.h"
#include "editor/widgets/tone_color_field.h"
#include "tests/editor/window/editor_fixture.h"

namespace tintfolio {
namespace {

constexpr TColor kCrimson = MakeColor(0xC8, 0x32, 0x4B);
constexpr TColor kSeaGreen = MakeColor(0x2E, 0x8B, 0x57);
// The search depends on the numbers it starts from, so the window and the expected results both
// have to begin with these.
const ToneParams kBefore{.surfaceY = 0.8f, .shadowYRatio = 0.5f, .surfaceHue = 300};

QString Hex(TColor color) { return QString::fromStdString(HexColorText(color)); }

// The window with "Match Picked Colors Closely" off, as out of the box; the setting is taken
// away again afterwards.
class ToneMatchTest : public EditorTest {
 protected:
  ToneMatchTest() {
    // The action toggles, so it is triggered only when checked; triggering it regardless would
    // turn the setting on where it was already off.
    if (CloseMatchAction()->isChecked()) Trigger("matchPickedColorsAction");
  }
  ~ToneMatchTest() override { Forget(settings::kMatchPicksClosely); }

  QAction* CloseMatchAction() const { return Find<QAction>("matchPickedColorsAction"); }

  ToneColorField* FieldOf(ToneIndex tone) const {
    // Indexed by the tone's value, so the order of the names has to follow ToneIndex.
    const char* const names[] = {"surfaceColorField", "shadowColorField", "shadeColorField"};
    return Find<ToneColorField>(names[tone]);
  }

  // Types over the field's text as the user does, ending with `end`.
  void Type(ToneIndex tone, const char* text, Qt::Key end = Qt::Key_Return) {
    ToneColorField* field = FieldOf(tone);
    field->setFocus();
    field->selectAll();
    // Emptying the field is a step of its own because typing "" sends no keys: without the
    // Backspace the old colour would stay and the empty-text case would test nothing.
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, QString::fromLatin1(text));
    QTest::keyClick(field, end);
  }

  QString StatusNote() const { return StatusText(); }

  // The action carries no colour, so the clipboard has to be filled before it is triggered. The
  // text is left on the clipboard afterwards.
  void Paste(const char* text) {
    QGuiApplication::clipboard()->setText(QString::fromLatin1(text));
    Trigger("pasteSurfaceAction");
  }

  // Clearing the stack comes last, so the count starts at 0 even if setting the numbers recorded a
  // step. The close-match setting is left as it is.
  void StartOver() {
    editor().SetParams(kBefore);
    window->history().stack().clear();
  }
};

TEST_F(ToneMatchTest, EachToneFieldShowsItsTonesColor) {
  editor().SetParams(kBefore);
  // The expected text comes from the editor's own colours, so this checks the link from the editor
  // to the fields, not the colours themselves.
  for (const ToneIndex tone : {kSurface, kShadow, kShade}) {
    EXPECT_EQ(FieldOf(tone)->text(), Hex(editor().tones().colors[tone])) << tone;
  }
}

TEST_F(ToneMatchTest, AColorTypedAndEnteredSetsThatToneToTheNearestAsOneStep) {
  struct Case {
    const char* name;
    ToneIndex tone;
    const char* typed;
    const char* step;
  };
  // The three texts spell one colour, kSeaGreen: 2E, 8B and 57 in hex are 46, 139 and 87. One
  // expected colour therefore serves all three notations, while the undo text differs by tone.
  const Case cases[] = {
      {"surface", kSurface, "#2E8B57", "表面の色の入力"},
      {"shadow, bare hex", kShadow, "2e8b57", "影の色の入力"},
      {"shade, rgb", kShade, "rgb(46, 139, 87)", "陰の色の入力"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartOver();
    const ToneEditorState before = editor().state();
    const TColor shownBefore = ShownColor(c.tone);
    // Worked out from kBefore, not from the editor after typing, since by then the starting
    // numbers would be gone.
    const NearestTone nearest = FindNearestTone(kBefore, c.tone, kSeaGreen);

    Type(c.tone, c.typed);

    EXPECT_EQ(editor().params(), nearest.params);
    EXPECT_EQ(ShownColor(c.tone), nearest.reached);
    // Enter replaces the typed text with the colour reached, which need not be the one typed.
    EXPECT_EQ(FieldOf(c.tone)->text(), Hex(nearest.reached));
    EXPECT_TRUE(FieldOf(c.tone)->note().isEmpty());
    // Stops the test on a wrong count, because undoText below describes just the step on top of
    // the stack.
    ASSERT_EQ(window->history().stack().count(), 1);
    EXPECT_EQ(window->history().stack().undoText(), QString::fromUtf8(c.step));

    // The field keeps the keyboard; Ctrl+Z there takes the step back.
    QTest::keyClick(FieldOf(c.tone), Qt::Key_Z, Qt::ControlModifier);
    // Undo is compared on the whole editor state, not just the numbers, and the field has to
    // follow it back to the old colour.
    EXPECT_TRUE(SameState(editor().state(), before));
    EXPECT_EQ(FieldOf(c.tone)->text(), Hex(shownBefore));
    // With Shift added the same key redoes the step, which must give the same numbers as the first
    // time.
    QTest::keyClick(FieldOf(c.tone), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(editor().params(), nearest.params);
  }
}

TEST_F(ToneMatchTest, TextThatIsNoColorChangesNothingAndTheFieldSaysWhy) {
  // One digit short, a colour word, a channel above 255, a stray character after a valid colour,
  // and nothing at all.
  const char* const cases[] = {"#2E8B5", "seagreen", "rgb(46, 139, 256)", "#2E8B57x", ""};
  for (const char* typed : cases) {
    SCOPED_TRACE(typed);
    StartOver();
    const ToneEditorState before = editor().state();
    const QString shown = FieldOf(kShadow)->text();

    Type(kShadow, typed);

    EXPECT_TRUE(SameState(editor().state(), before));
    EXPECT_EQ(window->history().stack().count(), 0);
    // The refusal appears as the field's note, so the scripted desktop must have been shown no
    // error.
    EXPECT_TRUE(desktop->errors.empty());
    EXPECT_EQ(FieldOf(kShadow)->text(), QString::fromLatin1(typed)) << "kept to be mended";
    EXPECT_EQ(FieldOf(kShadow)->note(),
              QString::fromUtf8("色は #RRGGBB、RRGGBB、rgb(r, g, b) の形で入力してください。"));

    // Escape drops the refused text, brings back the colour shown before and clears the note.
    QTest::keyClick(FieldOf(kShadow), Qt::Key_Escape);
    EXPECT_EQ(FieldOf(kShadow)->text(), shown);
    EXPECT_TRUE(FieldOf(kShadow)->note().isEmpty());
  }
}

// Enter over the colour shown, untouched, changes no numbers.
TEST_F(ToneMatchTest, EnterWithoutTypingIsNoStep) {
  StartOver();
  const ToneEditorState before = editor().state();
  // Type is not used here, as it would empty the field before pressing Enter.
  FieldOf(kShade)->setFocus();
  QTest::keyClick(FieldOf(kShade), Qt::Key_Return);
  EXPECT_TRUE(SameState(editor().state(), before));
  EXPECT_EQ(window->history().stack().count(), 0);
}

// Leaving a field without Enter drops what was typed.
TEST_F(ToneMatchTest, EscapeOrLeavingTheFieldDropsWhatWasTyped) {
  struct Case {
    const char* name;
    Qt::Key end;
  };
  const Case cases[] = {{"Escape", Qt::Key_Escape}, {"Tab away", Qt::Key_Tab}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartOver();
    const ToneEditorState before = editor().state();
    // The text is a valid colour that Enter would accept, so an unchanged state is due to the
    // closing key and not to a refusal.
    Type(kSurface, "#2E8B57", c.end);
    EXPECT_TRUE(SameState(editor().state(), before));
    EXPECT_EQ(FieldOf(kSurface)->text(), Hex(ShownColor(kSurface)));
    EXPECT_EQ(window->history().stack().count(), 0);
  }
}

// The status bar tells the colour given and the one reached, and claims no exact match unless the
// grid holds the colour itself.
TEST_F(ToneMatchTest, TheStatusBarSaysHowNearAPastedOrTypedColorCame) {
  editor().SetParams(kBefore);
  const TColor grey = MakeColor(0x80, 0x80, 0x80);
  // These two checks make sure that both wordings of the note are met below: crimson is not on the
  // surface grid and the grey is.
  ASSERT_FALSE(FindNearestTone(kBefore, kSurface, kCrimson).Exact());
  ASSERT_TRUE(FindNearestTone(kBefore, kSurface, grey).Exact());
  struct Case {
    const char* name;
    // Held as a function so that the colour is given after StartOver, not while the table is being
    // built.
    std::function<void()> give;
    ToneIndex tone;
    TColor color;
  };
  const Case cases[] = {
      {"Ctrl+V of a colour the grid lacks", [this] { Paste("#C8324B"); }, kSurface, kCrimson},
      {"Ctrl+V of a grey", [this] { Paste("#808080"); }, kSurface, grey},
      {"typed into the shade's field", [this] { Type(kShade, "#2E8B57"); }, kShade, kSeaGreen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartOver();
    const NearestTone nearest = FindNearestTone(kBefore, c.tone, c.color);

    c.give();

    // An exact match names the given colour alone; otherwise the note reads given colour, arrow,
    // colour reached.
    const QString expected = nearest.Exact()
                                 ? Hex(c.color) + QString::fromUtf8("、そのままの色です")
                                 : Hex(c.color) + QString::fromUtf8(" → ") + Hex(nearest.reached) +
                                       QString::fromUtf8("、グリッドで最も近い色です");
    EXPECT_EQ(StatusNote(), expected);

    Trigger("undoAction");
    EXPECT_TRUE(StatusNote().isEmpty()) << "the note is gone with the tones it was about";
  }
}

TEST_F(ToneMatchTest, TheCloseMatchIsASettingOffByDefaultThatTheNextStartKeeps) {
  QAction* action = CloseMatchAction();
  EXPECT_TRUE(action->isCheckable());
  EXPECT_FALSE(action->isChecked());
  EXPECT_EQ(action->text(), QString::fromUtf8("ピックした色にできるだけ合わせる"));

  Trigger("matchPickedColorsAction");
  EXPECT_TRUE(action->isChecked());
  // The stored value has changed as soon as the action is triggered, without the window being
  // closed.
  EXPECT_TRUE(Read(settings::kMatchPicksClosely));
  {
    // A second window built while the first is still open stands for the next start: it can know
    // of the choice only through the stored setting. The block closes it before the action is
    // toggled back.
    MainWindow next(std::make_unique<ScriptedDesktop>());
    EXPECT_TRUE(next.findChild<QAction*>(QStringLiteral("matchPickedColorsAction"))->isChecked());
  }

  Trigger("matchPickedColorsAction");
  EXPECT_FALSE(action->isChecked());
  EXPECT_FALSE(Read(settings::kMatchPicksClosely));
}

// Off, a pick takes the pickup's numbers as it always did; on, the tone nearest the pixel.
TEST_F(ToneMatchTest, PicksFollowTheCloseMatchSetting) {
  struct Case {
    const char* name;
    bool closeMatch;
    const char* action;
    ToneIndex tone;
  };
  const Case cases[] = {
      {"off, F1", false, "pickSurfaceAction", kSurface},
      {"off, F2", false, "pickShadowAction", kShadow},
      {"off, F3", false, "pickShadeAction", kShade},
      {"on, F1", true, "pickSurfaceAction", kSurface},
      {"on, F2", true, "pickShadowAction", kShadow},
      {"on, F3", true, "pickShadeAction", kShade},
  };
  // The scripted desktop hands this pixel to the picks below, so no real screen is read.
  desktop->screenPixel = kCrimson;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Toggles only on a difference, since the setting carries over from one case to the next.
    if (CloseMatchAction()->isChecked() != c.closeMatch) Trigger("matchPickedColorsAction");
    StartOver();
    // An editor without a window, given the same start and the same pixel, supplies the numbers
    // expected of a plain pick.
    ToneEditor picked;
    picked.SetParams(kBefore);
    picked.PickTone(c.tone, kCrimson);
    const NearestTone nearest = FindNearestTone(kBefore, c.tone, kCrimson);
    // If both ways gave the same numbers, the case would pass whichever one the window had used.
    ASSERT_NE(picked.params(), nearest.params) << "the case tells the two apart";

    Trigger(c.action);

    EXPECT_EQ(editor().params(), c.closeMatch ? nearest.params : picked.params());
    EXPECT_EQ(ShownColor(c.tone), c.closeMatch ? nearest.reached : picked.tones().colors[c.tone]);
    EXPECT_EQ(window->history().stack().count(), 1);
    // A pick says what it took, never how near the grid came.
    EXPECT_TRUE(StatusNote().endsWith(QStringLiteral(": #C8324B"))) << StatusNote().toStdString();
  }
}

}  // namespace
}  // namespace tintfolio
