#include "editor/model/edit_history.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>
#include <string>
#include <vector>

#include "base/errors.h"

namespace tintfolio {
namespace {

std::string Line(const char* name) {
  return std::string("0x00000000,0x00000000,0x00000000,0x3F000000,0x3F400000,0x3F400000,") +
         "0x00000000,0x00000000,0x00000000,0x3F800000,0x00000000,0x00000000," + name;
}

// A palette of three colour sets told apart by their names, just opened, with the tone editor
// beside it.
struct Workspace {
  Workspace() : history(editor, document) {
    document.Load({Line("a"), Line("b"), Line("c")}, QStringLiteral("/tmp/p.tfp"));
  }

  std::vector<std::string> Lines() const { return document.colorSets().lines(); }

  ToneEditor editor;
  PaletteDocument document;
  EditHistory history;
};

class EditHistoryTest : public testing::Test, protected Workspace {};

TEST_F(EditHistoryTest, UndoAndRedoEveryStepExactly) {
  struct Case {
    const char* name;
    const char* text;
    std::function<void(Workspace&)> step;
  };
  const Case cases[] = {
      {"strip value", "s",
       [](Workspace& t) {
         t.history.EditTones(QStringLiteral("s"),
                             [&t] { t.editor.SetParameter(ToneParameter::kSurfaceHue, 123.456f); });
       }},
      {"preset", "p",
       [](Workspace& t) {
         t.history.EditTones(QStringLiteral("p"),
                             [&t] { t.editor.SetLuminanceRatios(0.6f, 0.45f); });
       }},
      {"shade pickup", "F3",
       [](Workspace& t) {
         t.history.EditTones(QStringLiteral("F3"), [&t] { t.editor.PickTone(kShade, 0x3060C0); });
       }},
      {"wheel point", "w",
       [](Workspace& t) {
         t.history.EditTones(QStringLiteral("w"),
                             [&t] { t.editor.SetWheelPoint(kShadow, 200.5f, 0.33f); });
       }},
      {"slot choice", "slot",
       [](Workspace& t) {
         t.history.EditTones(QStringLiteral("slot"), [&t] { t.editor.ChooseSlot(4); });
       }},
      {"lightness model", "lm",
       [](Workspace& t) {
         t.history.EditTones(QStringLiteral("lm"),
                             [&t] { t.editor.SetLightness(LightnessModel::kCieLab); });
       }},
      {"background", "bg",
       [](Workspace& t) {
         t.history.EditTones(QStringLiteral("bg"), [&t] { t.editor.SetBackground(0x123456); });
       }},
      {"add", "カラーセットの追加", [](Workspace& t) { t.history.AddColorSet(Line("d"), 1); }},
      {"delete", "カラーセットの削除",
       [](Workspace& t) {
         t.history.DeleteColorSet(1, [&t](int row) {
           t.history.EditTones(QStringLiteral("recall"), [&t, row] {
             t.editor.SetParameter(ToneParameter::kSurfaceY, 0.1f * static_cast<float>(row + 1));
           });
         });
       }},
      {"move up", "カラーセットを上へ移動", [](Workspace& t) { t.history.MoveColorSet(2, 1); }},
      {"rename", "カラーセットの名前の変更",
       [](Workspace& t) { t.history.RenameColorSet(1, "\x8Ax\x8E\x9A"); }},
      {"duplicate", "カラーセットの複製", [](Workspace& t) { t.history.DuplicateColorSet(0); }},
      {"move down", "カラーセットを下へ移動", [](Workspace& t) { t.history.MoveColorSet(0, 1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Workspace t;
    t.editor.SetParameter(ToneParameter::kShadowHueOffset, -12.25f);
    const ToneEditorState before = t.editor.state();
    const std::vector<std::string> linesBefore = t.Lines();

    c.step(t);
    const ToneEditorState after = t.editor.state();
    const std::vector<std::string> linesAfter = t.Lines();
    EXPECT_FALSE(SameState(before, after) && linesBefore == linesAfter)
        << "the step changed nothing";
    ASSERT_EQ(t.history.stack().count(), 1);
    EXPECT_EQ(t.history.stack().undoText(), QString::fromUtf8(c.text));

    t.history.stack().undo();
    EXPECT_TRUE(SameState(t.editor.state(), before));
    EXPECT_EQ(t.Lines(), linesBefore);
    t.history.stack().redo();
    EXPECT_TRUE(SameState(t.editor.state(), after));
    EXPECT_EQ(t.Lines(), linesAfter);
  }
}

TEST_F(EditHistoryTest, ADragIsOneStepAndTwoDragsAreTwo) {
  const ToneEditorState start = editor.state();
  for (float hue : {10.0f, 20.0f}) {
    history.BeginDrag();
    for (float step : {0.0f, 1.0f, 2.0f}) {
      history.EditTones(QStringLiteral("drag"), [this, hue, step] {
        editor.SetParameter(ToneParameter::kSurfaceHue, hue + step);
      });
    }
    history.EndDrag();
  }
  EXPECT_EQ(history.stack().count(), 2);
  history.stack().undo();
  EXPECT_EQ(editor.params().surfaceHue, 12.0f);
  history.stack().undo();
  EXPECT_TRUE(SameState(editor.state(), start));
}

// An edit that arrives during a drag (a screen pick answered late) neither joins the drag's step
// nor takes the drag's later moves into its own.
TEST_F(EditHistoryTest, AnEditApartDuringADragIsAStepOfItsOwn) {
  history.BeginDrag();
  history.EditTones(QStringLiteral("drag"),
                    [this] { editor.SetParameter(ToneParameter::kSurfaceHue, 10); });
  history.EditTonesApart(QStringLiteral("pick"), [this] { editor.SetBackground(0x102030); });
  for (const float hue : {20.0f, 30.0f}) {
    history.EditTones(QStringLiteral("drag"),
                      [this, hue] { editor.SetParameter(ToneParameter::kSurfaceHue, hue); });
  }
  history.EndDrag();
  ASSERT_EQ(history.stack().count(), 3);
  EXPECT_EQ(history.stack().text(1), QStringLiteral("pick"));
  history.stack().undo();
  EXPECT_EQ(editor.params().surfaceHue, 10.0f);
  EXPECT_EQ(editor.background(), TColor{0x102030});
  history.stack().undo();
  EXPECT_EQ(editor.background(), GreyColor(192));
  EXPECT_EQ(editor.params().surfaceHue, 10.0f);
}

TEST_F(EditHistoryTest, AnEditThatChangesNothingIsNoStep) {
  history.EditTones(QStringLiteral("same"), [this] {
    editor.SetParameter(ToneParameter::kSurfaceY, editor.params().surfaceY);
  });
  EXPECT_EQ(history.stack().count(), 0);
}

TEST_F(EditHistoryTest, ADragThatEndsWhereItBeganIsNoStep) {
  history.BeginDrag();
  for (const float hue : {10.0f, 20.0f, 0.0f}) {
    history.EditTones(QStringLiteral("drag"),
                      [this, hue] { editor.SetParameter(ToneParameter::kSurfaceHue, hue); });
  }
  history.EndDrag();
  EXPECT_EQ(history.stack().count(), 0);
}

// The exception reaches the caller; the stack keeps nothing of the edit.
TEST_F(EditHistoryTest, AnEditThatThrowsIsNoStep) {
  const auto refused = [] { throw ConversionError("refused", 1); };
  EXPECT_THROW(history.EditTones(QStringLiteral("refused"), refused), ConversionError);
  EXPECT_EQ(history.stack().count(), 0);
}

// Making a step derives the tones once, as the edit alone does, and so do its undo and redo; a
// step that keeps the parameters derives nothing.
TEST(EditHistoryDerivationTest, EachStepDerivesTheTonesOnce) {
  int derivations = 0;
  ToneEditor editor([&derivations](const ToneParams& params, LightnessModel lightness) {
    ++derivations;
    return DeriveTones(params, lightness);
  });
  PaletteDocument document;
  EditHistory history(editor, document);
  struct Case {
    const char* name;
    std::function<void()> edit;
    int derivations;
  };
  const Case cases[] = {
      {"strip value", [&editor] { editor.SetParameter(ToneParameter::kSurfaceHue, 40); }, 1},
      {"preset", [&editor] { editor.SetLuminanceRatios(0.6f, 0.45f); }, 1},
      {"wheel point", [&editor] { editor.SetWheelPoint(kShadow, 200.5f, 0.33f); }, 1},
      {"pick", [&editor] { editor.PickTone(kShade, 0x3060C0); }, 1},
      {"slot choice", [&editor] { editor.ChooseSlot(3); }, 1},
      {"lightness model", [&editor] { editor.SetLightness(LightnessModel::kOkLab); }, 1},
      {"background", [&editor] { editor.SetBackground(0x123456); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    derivations = 0;
    history.EditTones(QStringLiteral("step"), c.edit);
    EXPECT_EQ(derivations, c.derivations) << "making the step";
    derivations = 0;
    history.stack().undo();
    EXPECT_EQ(derivations, c.derivations) << "undo";
    derivations = 0;
    history.stack().redo();
    EXPECT_EQ(derivations, c.derivations) << "redo";
  }

  derivations = 0;
  history.BeginDrag();
  for (const float hue : {50.0f, 60.0f, 70.0f}) {
    history.EditTones(QStringLiteral("drag"),
                      [&editor, hue] { editor.SetParameter(ToneParameter::kSurfaceHue, hue); });
  }
  history.EndDrag();
  EXPECT_EQ(derivations, 3) << "a drag of three moves";
}

TEST_F(EditHistoryTest, UndoToTheSavedStepMakesThePaletteUnmodified) {
  history.AddColorSet(Line("d"), -1);
  EXPECT_TRUE(document.modified());
  history.stack().undo();
  EXPECT_FALSE(document.modified()) << "back as opened";
  history.stack().redo();
  EXPECT_TRUE(document.modified());

  document.MarkSaved(QStringLiteral("/tmp/p.tfp"));
  history.stack().undo();
  EXPECT_TRUE(document.modified()) << "the saved file has the added set";
  history.stack().redo();
  EXPECT_FALSE(document.modified());
}

TEST_F(EditHistoryTest, MovesAndToneStepsLeaveModifiedAlone) {
  history.MoveColorSet(0, 1);
  history.EditTones(QStringLiteral("t"), [this] { editor.SetBackground(0xFFFFFF); });
  EXPECT_FALSE(document.modified());
  history.stack().undo();
  history.stack().undo();
  EXPECT_FALSE(document.modified());
}

TEST_F(EditHistoryTest, LoadingAnotherPaletteClearsTheHistory) {
  history.AddColorSet(Line("d"), -1);
  document.Clear();
  EXPECT_EQ(history.stack().count(), 0);
  EXPECT_FALSE(history.stack().canUndo());
}

TEST_F(EditHistoryTest, StepsShowTheRowTheyTouch) {
  QSignalSpy shown(&history, &EditHistory::rowSelected);
  history.AddColorSet(Line("d"), 1);
  history.stack().undo();
  history.DeleteColorSet(0, [](int) {});
  history.stack().undo();
  history.MoveColorSet(2, 1);
  history.stack().undo();
  std::vector<int> rows;
  for (const QList<QVariant>& signal : shown) rows.push_back(signal.at(0).toInt());
  EXPECT_EQ(rows, (std::vector<int>{3, 1, 0, 0, 1, 2}));
}

TEST_F(EditHistoryTest, RenameAndDuplicateChangeTheListAndMarkThePaletteModified) {
  struct Case {
    const char* name;
    std::function<void(EditHistory&)> step;
    std::vector<std::string> lines;
    int selected;
  };
  const Case cases[] = {
      {"rename keeps the rest of the line",
       [](EditHistory& h) { h.RenameColorSet(2, "shadow of c"); },
       {Line("a"), Line("b"), Line("shadow of c")},
       2},
      {"rename to an empty name",
       [](EditHistory& h) { h.RenameColorSet(0, ""); },
       {Line(""), Line("b"), Line("c")},
       0},
      {"duplicate goes right after its original",
       [](EditHistory& h) { h.DuplicateColorSet(0); },
       {Line("a"), Line("a"), Line("b"), Line("c")},
       1},
      {"duplicate of the last",
       [](EditHistory& h) { h.DuplicateColorSet(2); },
       {Line("a"), Line("b"), Line("c"), Line("c")},
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Workspace t;
    QSignalSpy shown(&t.history, &EditHistory::rowSelected);
    c.step(t.history);
    EXPECT_EQ(t.Lines(), c.lines);
    EXPECT_TRUE(t.document.modified());
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).toInt(), c.selected);
    t.history.stack().undo();
    EXPECT_FALSE(t.document.modified());
  }
}

TEST_F(EditHistoryTest, RenameToTheSameNameIsNoStep) {
  history.RenameColorSet(1, "b");
  EXPECT_EQ(history.stack().count(), 0);
  EXPECT_FALSE(document.modified());
}

TEST_F(EditHistoryTest, RenameOfADamagedLineChangesNothing) {
  document.Load({"0x00000000,zz"}, {});
  EXPECT_THROW(history.RenameColorSet(0, "x"), ConversionError);
  EXPECT_EQ(document.line(0), "0x00000000,zz");
  EXPECT_EQ(history.stack().count(), 0);
}

}  // namespace
}  // namespace tintfolio
