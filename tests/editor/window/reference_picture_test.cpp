/*
 * Drives the reference picture panel through a whole window with a scripted desktop and checks
 * what reaches the tone editor, the palette items and the undo history. A small picture of known
 * colours is written to disk and opened by menu action or by drop, then clicked, hovered or
 * extracted from. Expected results come from hand-worked colours, from a screen pick of the same
 * colour, or from a direct call to the extraction function. Answers for dialogs must be set on the
 * scripted desktop before the action that asks for them, since the action runs to its end inside
 * the trigger.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QUndoStack>

#include "editor/commands/palette_import.h"
#include "editor/panels/reference_panel.h"
#include "editor/widgets/reference_picture_view.h"
#include "picture/extract_colors.h"
#include "picture/picture_reader.h"
#include "tests/editor/widgets/mouse_events.h"
#include "tests/editor/window/palette_fixture.h"

namespace tintfolio {
namespace {

constexpr TColor kOrange = MakeColor(255, 85, 0);
constexpr TColor kTeal = MakeColor(0, 128, 128);
constexpr TColor kOchre = MakeColor(200, 180, 40);
// Half-transparent blue over the preview background's start grey (192).
constexpr TColor kBlueOverGrey = MakeColor(96, 96, 224);

// Blocks of 30 × 60 orange and teal, then half-transparent blue over 30 × 30 ochre.
QImage Blocks() {
  QImage picture(90, 60, QImage::Format_ARGB32);
  QPainter painter(&picture);
  // A new QImage holds uninitialised pixels. Source mode overwrites them, alpha included; the
  // default mode would blend the half-transparent blue with whatever was in memory and lose its
  // alpha of 128.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.fillRect(0, 0, 30, 60, QColor(255, 85, 0));
  painter.fillRect(30, 0, 30, 60, QColor(0, 128, 128));
  painter.fillRect(60, 0, 30, 30, QColor(0, 0, 255, 128));
  painter.fillRect(60, 30, 30, 30, QColor(200, 180, 40));
  return picture;
}

// Supplies two files in the test's folder, a readable picture and a damaged one, together with
// shading that isn't the default. Tests ask for further files by name when they need a missing or
// disguised one.
class ReferencePictureTest : public PaletteTest {
 protected:
  ReferencePictureTest() {
    // EXPECT rather than ASSERT, because an ASSERT returns from the function and a constructor
    // can't contain it.
    EXPECT_TRUE(Blocks().save(PathText(folder / "blocks.png")));
    // The bytes begin with the PNG signature but no chunk follows, so the file looks like a PNG at
    // its start and fails only when it is decoded.
    WriteFileForTest(folder / "damaged.png", "\x89PNG\r\n\x1a\n damaged");
    // Shading that differs from the start-up values, so that a test sees which one was used.
    ToneParams params = editor().params();
    params.shadowYRatio = 0.5f;
    params.shadeHueOffset = -20;
    editor().SetParams(params);
  }

  void OpenReference(const std::string& name) {
    // The answer has to be waiting before the action is triggered. Events are processed afterwards
    // so that the panel is shown and laid out before a test asks the view for positions.
    AnswerOpen(folder / name);
    Trigger("openReferenceAction");
    ProcessEvents();
  }

  ReferencePanel* Panel() const { return Find<ReferencePanel>("referencePanel"); }
  ReferencePictureView* View() const { return Find<ReferencePictureView>("referencePictureView"); }
  QUndoStack& History() { return window->history().stack(); }

  // Goes through the view's own mapping, so tests can name picture pixels whatever the view shows.
  // toPoint() rounds to a whole view point, which is why tests choose pixels away from block edges
  // or aim at pixel centres.
  QPoint ViewPointOf(QPointF pixel) const { return View()->PictureToView(pixel).toPoint(); }
  void ClickPixel(QPointF pixel, Qt::KeyboardModifiers modifiers = {}) {
    ClickAt(View(), ViewPointOf(pixel), modifiers);
  }

  // Reads the file again and extracts without going through the window, using the editor's shading
  // at the time of the call. Call it before changing the parameters, or the lines will no longer
  // match what the window appended.
  std::vector<std::string> ExtractedLines(const std::string& name, int count) {
    std::vector<std::string> lines;
    for (const ColorSet& set :
         ExtractedColorSets(ReadPicture(folder / name), count, editor().params())) {
      lines.push_back(FormatColorSet(set));
    }
    return lines;
  }
};

TEST_F(ReferencePictureTest, CtrlROpensThePictureChosenInTheDialogBesideTheEditor) {
  EXPECT_FALSE(Panel()->isVisible());
  // Extraction needs a picture, so its action follows the panel: disabled here, enabled once the
  // picture is open and disabled again after closing.
  EXPECT_FALSE(Find<QAction>("extractColorsAction")->isEnabled());
  EXPECT_EQ(Find<QAction>("openReferenceAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));

  OpenReference("blocks.png");

  ASSERT_EQ(desktop->openDialogs.size(), 1u);
  EXPECT_EQ(desktop->openDialogs[0].title, QString::fromUtf8("参照画像を開く"));
  EXPECT_TRUE(Panel()->isVisible());
  EXPECT_EQ(Panel()->windowTitle(), QString::fromUtf8("参照画像"));
  EXPECT_EQ(Panel()->picture().size(), QSize(90, 60));
  EXPECT_TRUE(View()->viewState().fitted);
  EXPECT_TRUE(Find<QAction>("extractColorsAction")->isEnabled());
  EXPECT_TRUE(desktop->errors.empty());

  Trigger("closeReferenceAction");
  EXPECT_FALSE(Panel()->hasPicture());
  EXPECT_FALSE(Panel()->isVisible());
  EXPECT_FALSE(Find<QAction>("extractColorsAction")->isEnabled());
}

// The offscreen screen (800 × 600) has no room for the panels' least width and the picture's
// share beside it: the window keeps to the screen and the panels scroll.
TEST_F(ReferencePictureTest, OpeningThePictureKeepsTheWindowOnItsScreen) {
  const QRect available = window->screen()->availableGeometry();
  // Guards the premise of the test. With 800 available, the panels' least width must be at least
  // 534 (534 × 3 / 2 = 801); on a wider screen everything would fit and the checks below would
  // prove nothing.
  ASSERT_LT(available.width(), Find<QWidget>("clientArea")->minimumSizeHint().width() * 3 / 2);

  OpenReference("blocks.png");
  ProcessEvents();

  EXPECT_LE(window->frameGeometry().width(), available.width());
  EXPECT_LE(window->frameGeometry().height(), available.height());
  EXPECT_GT(Find<QScrollArea>("clientScroll")->horizontalScrollBar()->maximum(), 0)
      << "the panels scroll";
}

// Each click takes the same step a screen pick of the same colour takes, by the pickup's rule or
// matching closely as the setting says, and undo takes it back.
TEST_F(ReferencePictureTest, ClicksTakeTonesAsTheScreenPicksDo) {
  struct Case {
    const char* name;
    Qt::KeyboardModifiers modifiers;
    QPointF pixel;
    TColor color;
    // The action whose result the click must equal; the screen pick is given the same colour as
    // `color`.
    const char* screenPick;
  };
  const Case cases[] = {
      {"Click: surface", Qt::NoModifier, {10, 10}, kOrange, "pickSurfaceAction"},
      {"Shift+Click: shadow", Qt::ShiftModifier, {40, 50}, kTeal, "pickShadowAction"},
      {"Ctrl+Click: shade", Qt::ControlModifier, {70, 40}, kOchre, "pickShadeAction"},
      {"a transparent pixel over the background",
       Qt::NoModifier,
       {70, 10},
       kBlueOverGrey,
       "pickSurfaceAction"},
  };
  OpenReference("blocks.png");
  for (const bool matchClosely : {false, true}) {
    SCOPED_TRACE(matchClosely ? "matching closely" : "by the pickup's rule");
    // The action toggles, so it is triggered only when its state differs from the one wanted;
    // triggering it blindly would depend on the state it starts in.
    if (Find<QAction>("matchPickedColorsAction")->isChecked() != matchClosely) {
      Trigger("matchPickedColorsAction");
    }
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      const ToneEditorState before = editor().state();
      // The screen pick runs first and its parameters, tones and step name are recorded. It is
      // then undone so that the click starts from the same state.
      desktop->screenPixel = c.color;
      Trigger(c.screenPick);
      const ToneParams screenParams = editor().params();
      const ToneColors screenTones = editor().tones();
      const QString screenStep = History().undoText();
      History().undo();
      // The index is compared, not the count: an undone step stays on the stack until the next one
      // replaces it. After the undo the stack may hold 1 step at index 0, and the click then
      // leaves the count at 1 while the index goes to 1.
      const int steps = History().index();

      ClickPixel(c.pixel, c.modifiers);

      EXPECT_EQ(editor().params(), screenParams);
      EXPECT_EQ(editor().tones().colors, screenTones.colors);
      EXPECT_EQ(History().undoText(), screenStep);
      EXPECT_EQ(History().index(), steps + 1);
      History().undo();
      EXPECT_EQ(editor().params(), before.params);
    }
  }
  EXPECT_TRUE(desktop->errors.empty());
}

TEST_F(ReferencePictureTest, AltClickTakesThePreviewBackground) {
  OpenReference("blocks.png");
  const TColor before = editor().background();

  // Pixel (40, 10) lies in the teal block, which is opaque, so the expected colour doesn't depend
  // on the background being replaced.
  ClickPixel({40, 10}, Qt::AltModifier);

  EXPECT_EQ(editor().background(), kTeal);
  EXPECT_EQ(History().undoText(), QString::fromUtf8("プレビュー背景色の取得"));
  History().undo();
  EXPECT_EQ(editor().background(), before);
}

TEST_F(ReferencePictureTest, HoveringShowsTheColourThatAClickWouldTake) {
  struct Case {
    const char* name;
    int area;  // index in the choice of sampling
    QPointF pixel;
    const char* shown;
  };
  // The 3 × 3 area around pixel (29, 10) covers columns 28 to 30, two orange and one teal. The
  // mean is (510/3, (170 + 128)/3, 128/3) = (170, 99.3, 42.7), rounded to AA 63 2B. The 5 × 5 area
  // covers columns 8 to 12 and stays inside the orange. Coordinates ending in .5 are pixel
  // centres, which leaves the rounding to view points room on both sides.
  const Case cases[] = {
      {"one pixel", 0, {29.5, 10.5}, "#FF5500"},
      {"3 × 3 across the edge of two blocks", 1, {29.5, 10.5}, "#AA632B"},
      {"5 × 5 mean", 2, {10.5, 10.5}, "#FF5500"},
      {"a transparent pixel over the background", 0, {70.5, 10.5}, "#6060E0"},
  };
  OpenReference("blocks.png");
  View()->SetViewState({8.0, {45, 30}, false});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Find<QComboBox>("referencePickAreaBox")->setCurrentIndex(c.area);
    HoverAt(View(), ViewPointOf(c.pixel));
    EXPECT_EQ(Find<QLabel>("referenceHoveredLabel")->text(), QString::fromLatin1(c.shown));
  }
  Find<QComboBox>("referencePickAreaBox")->setCurrentIndex(0);
  // The cursor still rests on the half-transparent pixel of the last case, so the label must
  // follow the background without a new hover. Over black only the blue part remains: 255 ×
  // 128/255 = 128, which is 80 in hex.
  editor().SetBackground(MakeColor(0, 0, 0));
  EXPECT_EQ(Find<QLabel>("referenceHoveredLabel")->text(), QStringLiteral("#000080"));
  // A point outside the picture has no colour to take, so the label is emptied and doesn't keep
  // the last one.
  HoverAt(View(), ViewPointOf({-2, -2}));
  EXPECT_EQ(Find<QLabel>("referenceHoveredLabel")->text(), QString());
}

TEST_F(ReferencePictureTest, ExtractAppendsTheSetsTheCommandLineWritesAsOneStep) {
  SetItems({Line("a", 10)});
  OpenReference("blocks.png");
  const int steps = History().count();
  // Three is a number of colours this picture can supply in full, so no note about missing colours
  // may appear.
  desktop->numberAnswers.push_back(3);

  Trigger("extractColorsAction");

  ASSERT_EQ(desktop->numberQuestions.size(), 1u);
  EXPECT_EQ(desktop->numberQuestions[0].value, 8);
  EXPECT_EQ(desktop->numberQuestions[0].minimum, 2);
  EXPECT_EQ(desktop->numberQuestions[0].maximum, 32);
  std::vector<std::string> expected = {Line("a", 10)};
  for (const std::string& line : ExtractedLines("blocks.png", 3)) expected.push_back(line);
  // One line that was there before plus three extracted. Without this check, an extraction that
  // returned too little would shorten both sides alike and still compare equal.
  EXPECT_EQ(expected.size(), 4u);
  EXPECT_EQ(Items(), expected);
  EXPECT_EQ(History().count(), steps + 1);
  EXPECT_TRUE(desktop->notes.empty());
  History().undo();
  EXPECT_EQ(Items(), std::vector<std::string>{Line("a", 10)});
}

TEST_F(ReferencePictureTest, ExtractTellsWhenThePictureHasFewerColoursThanAsked) {
  OpenReference("blocks.png");
  // Eight is more than the picture's few flat colours can fill. The sets that were found are still
  // appended, and the note names the file and the number asked for.
  desktop->numberAnswers.push_back(8);

  Trigger("extractColorsAction");

  EXPECT_EQ(Items(), ExtractedLines("blocks.png", 8));
  ASSERT_EQ(desktop->notes.size(), 1u);
  EXPECT_NE(desktop->notes[0].indexOf(PathText(folder / "blocks.png")), -1)
      << desktop->notes[0].toStdString();
  EXPECT_NE(desktop->notes[0].indexOf(QString::fromUtf8("指定の 8 色より少なく")), -1);
}

TEST_F(ReferencePictureTest, ExtractCancelledOrOutOfRangeChangesNothing) {
  struct Case {
    const char* name;
    std::optional<int> answer;
    const char* error;
  };
  // The scripted answers 1 and 33 lie just outside the limits of 2 and 32 offered by the question,
  // so the refusal has to come from the editor and not from the dialog.
  const Case cases[] = {{"cancelled", std::nullopt, nullptr},
                        {"one colour", 1, "取り出す色の数は 2 から 32 までです。"},
                        {"33 colours", 33, "取り出す色の数は 2 から 32 までです。"}};
  OpenReference("blocks.png");
  const int steps = History().count();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    desktop->errors.clear();
    desktop->numberAnswers.push_back(c.answer);
    Trigger("extractColorsAction");
    EXPECT_TRUE(Items().empty());
    EXPECT_EQ(History().count(), steps);
    if (c.error == nullptr) {
      EXPECT_TRUE(desktop->errors.empty());
    } else {
      EXPECT_EQ(desktop->errors, std::vector<QString>{QString::fromUtf8(c.error)});
    }
  }
}

TEST_F(ReferencePictureTest, APictureThatCannotBeReadIsRefusedAndThePanelStaysAsItWas) {
  struct Case {
    const char* name;
    const char* file;
    const char* reason;
  };
  const Case cases[] = {{"damaged", "damaged.png", "は Tintfolio が読める画像ではありません"},
                        {"missing", "missing.png", ""}};
  OpenReference("blocks.png");
  // A view that differs from the fitted one a newly opened picture gets, so a failed opening that
  // reset the view would be noticed.
  View()->SetViewState({4.0, {20, 20}, false});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    desktop->errors.clear();
    OpenReference(c.file);
    ASSERT_EQ(desktop->errors.size(), 1u);
    EXPECT_NE(desktop->errors[0].indexOf(PathText(folder / c.file)), -1)
        << desktop->errors[0].toStdString();
    EXPECT_NE(desktop->errors[0].indexOf(QString::fromUtf8(c.reason)), -1)
        << desktop->errors[0].toStdString();
    EXPECT_EQ(Panel()->path(), PathText(folder / "blocks.png"));
    EXPECT_EQ(Panel()->picture().size(), QSize(90, 60));
    EXPECT_EQ(View()->viewState(), (PictureViewState{4.0, {20, 20}, false}));
  }
}

TEST_F(ReferencePictureTest, ADroppedPictureOpensInThePanelToldByItsContent) {
  // The format is given explicitly because QImage::save otherwise picks it from the file's suffix,
  // and .dat names none. The pair below is the reverse: a picture's suffix on plain text, which is
  // refused.
  EXPECT_TRUE(Blocks().save(PathText(folder / "blocks.dat"), "PNG"));
  const QList<QUrl> urls = {QUrl::fromLocalFile(PathText(folder / "blocks.dat"))};
  EXPECT_EQ(FileDropOf(urls), FileDrop::kReference);
  WriteFileForTest(folder / "notes.png", "not a picture");
  EXPECT_EQ(FileDropOf({QUrl::fromLocalFile(PathText(folder / "notes.png"))}), FileDrop::kRefuse);

  QMimeData data;
  data.setUrls(urls);
  QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  // Starts from a refused event, so that acceptance can only have come from the window.
  enter.ignore();
  QCoreApplication::sendEvent(window.get(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window.get(), &drop);
  ProcessEvents();

  EXPECT_EQ(Panel()->path(), PathText(folder / "blocks.dat"));
  // The drop must open the picture for reference and add nothing to the palette.
  EXPECT_TRUE(Items().empty());
  EXPECT_TRUE(desktop->errors.empty()) << desktop->errors.size();
}

// Settings of their own for the windows of one test, removed afterwards, so that what a closing
// window keeps reaches no other test.
class OwnSettings {
 public:
  OwnSettings() : name_(QCoreApplication::applicationName()) {
    QCoreApplication::setApplicationName(name_ + QStringLiteral("-reference-picture-test"));
  }
  ~OwnSettings() {
    // Clear before restoring the name: a default QSettings refers to the application name in force
    // when it is made, so the other order would wipe the settings shared with other tests.
    QSettings().clear();
    QCoreApplication::setApplicationName(name_);
  }

 private:
  QString name_;
};

TEST_F(ReferencePictureTest, ThePictureAndItsViewComeBackAtTheNextStart) {
  // Declared first so that it is destroyed last among the locals, after the second window has
  // closed and gone.
  const OwnSettings settings;
  OpenReference("blocks.png");
  // The coordinates differ from each other, so a swap of x and y on the way through the settings
  // would show.
  View()->SetViewState({4.0, {20, 25}, false});
  Find<QComboBox>("referencePickAreaBox")->setCurrentIndex(2);
  window->close();

  MainWindow next(std::make_unique<ScriptedDesktop>());
  // Searches the second window directly, because the fixture's helpers work on its own window,
  // which is closed by now.
  const auto* panel = next.findChild<ReferencePanel*>(QStringLiteral("referencePanel"));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->path(), PathText(folder / "blocks.png"));
  EXPECT_EQ(panel->view().viewState(), (PictureViewState{4.0, {20, 25}, false}));
  EXPECT_EQ(panel->pickArea(), PickArea::kFiveByFive);
  next.close();
}

}  // namespace
}  // namespace tintfolio
