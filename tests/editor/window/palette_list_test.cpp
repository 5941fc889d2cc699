/*
 * Drives the window's colour set list as a user would and checks what a command may touch: the
 * stored lines, the selected row, the document's modified flag, and the colours and name in the
 * editor. A typical test fills the list with SetItems, selects a row, triggers an action or sends
 * a key, then compares. SelectRow leaves the editor alone, while a click or an arrow key recalls
 * the row into it, so the choice between them decides what a later check can prove. The drawing
 * tests paint single items through the list's delegate into an image and probe its pixels.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTest>
#include <functional>

#include "palette/palette_file.h"
#include "tests/editor/window/palette_fixture.h"

namespace tintfolio {
namespace {

using PaletteListTest = PaletteTest;

// Types text as key presses; QTest::keyClicks takes only ASCII.
void Type(QLineEdit& box, const QString& text) {
  // One UTF-16 unit goes out per key press, so a character that needs a surrogate pair would
  // arrive as two halves. The texts typed in these tests need one unit per character.
  for (const QChar character : text) {
    // With an unknown key code the box has only the event's text to go by, which is how kana and
    // accented letters get in without a keyboard layout.
    QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString(character), Qt::NoModifier);
  }
}

// "肌" in code page 932.
const std::string kSkin = "\x94\xA7";

TEST_F(PaletteListTest, AddAppendsTheEditorsColorSetAndSelectsIt) {
  SetItems({Line("a", 10), Line("b", 20)});
  PaletteList()->SelectRow(0);
  editor().SetParameter(ToneParameter::kSurfaceHue, 120);
  NameEdit()->setText(QString::fromUtf8("肌"));

  Trigger("addColorSetAction");

  // The expected line is built from what the editor shows and holds, with the name as code page
  // 932 bytes, although the box was given Unicode text. The conversion is thereby part of what is
  // checked.
  const ColorSet expected{ShownColor(kSurface), ShownColor(kShadow), ShownColor(kShade),
                          editor().params(), kSkin};
  // Stops the test here if the line was not added, since Items()[2] would otherwise read past the
  // end.
  ASSERT_EQ(Items().size(), 3u);
  EXPECT_EQ(Items()[2], FormatColorSet(expected));
  EXPECT_EQ(PaletteList()->selectedRow(), 2);
  EXPECT_TRUE(document().modified());
  EXPECT_EQ(editor().params().surfaceHue, 120.0f) << "adding does not recall the new item";
}

// Goes through the buttons instead of the actions. The count of 2 rests on the list starting
// empty, and the delete has a target because adding selects the new item.
TEST_F(PaletteListTest, TheAddButtonAddsAndTheDeleteButtonDeletes) {
  QTest::mouseClick(Find<QWidget>("addButton"), Qt::LeftButton);
  QTest::mouseClick(Find<QWidget>("addButton"), Qt::LeftButton);
  EXPECT_EQ(Items().size(), 2u);
  QTest::mouseClick(Find<QWidget>("deleteButton"), Qt::LeftButton);
  EXPECT_EQ(Items().size(), 1u);
}

TEST_F(PaletteListTest, AddWithAnEmptyNameEndsTheLineInAComma) {
  NameEdit()->clear();
  Trigger("addColorSetAction");
  ASSERT_EQ(Items().size(), 1u);
  // The name is the last field of a line, so an empty one leaves its separating comma at the end,
  // and parsing gives the empty name back.
  EXPECT_EQ(Items()[0].back(), ',');
  EXPECT_EQ(ParseColorSet(Items()[0]).name, "");
}

TEST_F(PaletteListTest, DeleteSelectsTheNeighbourAndRecallsIt) {
  struct Case {
    const char* name;
    // After a delete the selection keeps its row number if a row is still there, and otherwise
    // goes to the new last row: deleting row 0 or 1 of three keeps 0 or 1, deleting row 2 gives 1.
    int deleted;
    std::vector<std::string> left;
    int selected;
    float recalledHue;
    const char* recalledName;
  };
  const Case cases[] = {
      {"the last of three", 2, {Line("a", 10), Line("b", 20)}, 1, 20, "b"},
      {"the first of three", 0, {Line("b", 20), Line("c", 30)}, 0, 20, "b"},
      {"the middle of three", 1, {Line("a", 10), Line("c", 30)}, 1, 30, "c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetItems({Line("a", 10), Line("b", 20), Line("c", 30)});
    // The flag checked at the end has to come from this case's delete, not from filling the list
    // or from the case before.
    MarkUnmodified();
    PaletteList()->SelectRow(c.deleted);

    Trigger("deleteColorSetAction");

    EXPECT_EQ(Items(), c.left);
    EXPECT_EQ(PaletteList()->selectedRow(), c.selected);
    EXPECT_EQ(editor().params().surfaceHue, c.recalledHue);
    // A recall writes to two places, the live parameters and the scheme slot that is current, and
    // both must agree. SelectRow recalls nothing, so the hue found here was put there by the
    // delete.
    EXPECT_EQ(
        editor().schemeSlots()[static_cast<std::size_t>(editor().currentSlot())].params.surfaceHue,
        c.recalledHue);
    EXPECT_EQ(NameEdit()->text(), QString::fromLatin1(c.recalledName));
    EXPECT_TRUE(document().modified());
  }
}

TEST_F(PaletteListTest, DeletingTheOnlyItemMarksThePaletteModified) {
  SetItems({Line("a", 10)});
  PaletteList()->SelectRow(0);
  Trigger("deleteColorSetAction");
  EXPECT_TRUE(Items().empty());
  // With no neighbour left there is nothing to select or recall; -1 means no row is selected.
  EXPECT_EQ(PaletteList()->selectedRow(), -1);
  EXPECT_TRUE(document().modified());
}

TEST_F(PaletteListTest, CommandsWithNothingToActOnChangeNothing) {
  struct Case {
    const char* name;
    // -1 means that SelectRow is skipped and the list stays as SetItems leaves it, with no
    // selection.
    int selected;
    const char* action;
  };
  const Case cases[] = {
      {"delete with nothing selected", -1, "deleteColorSetAction"},
      {"up with nothing selected", -1, "moveColorSetUpAction"},
      {"up with the first selected", 0, "moveColorSetUpAction"},
      {"down with nothing selected", -1, "moveColorSetDownAction"},
      {"down with the last selected", 2, "moveColorSetDownAction"},
  };
  const std::vector<std::string> lines = {Line("a", 10), Line("b", 20), Line("c", 30)};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetItems(lines);
    if (c.selected >= 0) PaletteList()->SelectRow(c.selected);
    // No item has the hue 99, so a recall of whichever row would show as 10, 20 or 30. Changing a
    // parameter does not by itself mark the palette modified, or the check of the flag below would
    // fail.
    editor().SetParameter(ToneParameter::kSurfaceHue, 99);

    Trigger(c.action);

    EXPECT_EQ(Items(), lines);
    EXPECT_EQ(PaletteList()->selectedRow(), c.selected);
    EXPECT_FALSE(document().modified());
    EXPECT_EQ(editor().params().surfaceHue, 99.0f);
  }
}

TEST_F(PaletteListTest, MovingExchangesNeighboursWithoutRecallOrModified) {
  struct Case {
    const char* name;
    int selected;
    const char* action;
    std::vector<std::string> after;
    // The selection follows the moved item, not the row: "b" goes from row 1 to row 0 or row 2 and
    // stays selected, so repeating the command carries it further.
    int selectedAfter;
  };
  const Case cases[] = {
      {"up", 1, "moveColorSetUpAction", {Line("b", 20), Line("a", 10), Line("c", 30)}, 0},
      {"down", 1, "moveColorSetDownAction", {Line("a", 10), Line("c", 30), Line("b", 20)}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetItems({Line("a", 10), Line("b", 20), Line("c", 30)});
    PaletteList()->SelectRow(c.selected);
    editor().SetParameter(ToneParameter::kSurfaceHue, 99);

    Trigger(c.action);

    EXPECT_EQ(Items(), c.after);
    EXPECT_EQ(PaletteList()->selectedRow(), c.selectedAfter);
    // A changed order alone is expected to leave the document unmodified, unlike adding or
    // deleting.
    EXPECT_FALSE(document().modified());
    EXPECT_EQ(editor().params().surfaceHue, 99.0f);
  }
}

TEST_F(PaletteListTest, ShortcutsWorkWhileTheListHasTheFocus) {
  struct Case {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      {"Ctrl+Up moves up", Qt::Key_Up, Qt::ControlModifier, {Line("b", 20), Line("a", 10)}},
      {"Ctrl+Down moves down", Qt::Key_Down, Qt::ControlModifier, {Line("b", 20), Line("a", 10)}},
      {"Del deletes", Qt::Key_Delete, Qt::NoModifier, {Line("a", 10)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetItems({Line("a", 10), Line("b", 20)});
    // Ctrl+Down needs an item below the selected one, so it starts at row 0; Ctrl+Up and Del start
    // at row 1. Both moves therefore end in the same order, "b" before "a".
    PaletteList()->SelectRow(c.key == Qt::Key_Down ? 0 : 1);
    PaletteList()->setFocus();

    QTest::keyClick(PaletteList(), c.key, c.modifiers);

    EXPECT_EQ(Items(), c.after);
  }
}

TEST_F(PaletteListTest, ANameWithUndecodableBytesComesBackWithQuestionMarks) {
  // The byte FD does not decode in code page 932 and is shown as U+FFFD. That character has no
  // code there either, so adding the shown name writes a question mark: "a\xFD" becomes "a?" after
  // one round.
  SetItems({Line("a\xFD", 10)});
  ClickItem(0);
  EXPECT_EQ(NameEdit()->text(), QStringLiteral(u"a\uFFFD"));

  Trigger("addColorSetAction");

  EXPECT_EQ(ParseColorSet(Items().back()).name, "a?");
}

TEST_F(PaletteListTest, ClickingAnItemRecallsItAlsoWhenItIsSelectedAlready) {
  SetItems({Line("a", 10), Line(kSkin + ",blue", 20)});
  ClickItem(1);
  EXPECT_EQ(editor().params().surfaceHue, 20.0f);
  EXPECT_EQ(NameEdit()->text(), QString::fromUtf8("肌")) << "the name ends at its comma";

  // The second click does not change the selection, so a recall tied to selection changes alone
  // would leave the hue at 99.
  editor().SetParameter(ToneParameter::kSurfaceHue, 99);
  ClickItem(1);
  EXPECT_EQ(editor().params().surfaceHue, 20.0f);
  EXPECT_FALSE(document().modified());
}

TEST_F(PaletteListTest, ArrowKeysRecallEachItemInTurn) {
  SetItems({Line("a", 10), Line("b", 20), Line("c", 30)});
  // The slot is chosen before the first recall, because each recall goes to the slot that is
  // current at that moment.
  editor().ChooseSlot(2);
  ClickItem(0);
  PaletteList()->setFocus();
  // Starting from row 0, two presses of Down give the hues 20 and 30, and one press of Up returns
  // to 20. Slot 2 is overwritten at each step and ends with the values of "b".
  for (const float hue : {20.0f, 30.0f}) {
    QTest::keyClick(PaletteList(), Qt::Key_Down);
    EXPECT_EQ(editor().params().surfaceHue, hue);
  }
  QTest::keyClick(PaletteList(), Qt::Key_Up);
  EXPECT_EQ(editor().params().surfaceHue, 20.0f);
  EXPECT_EQ(NameEdit()->text(), QStringLiteral("b"));
  EXPECT_EQ(editor().currentSlot(), 2);
  EXPECT_EQ(editor().schemeSlots()[2].params.surfaceHue, 20.0f)
      << "the current slot holds the last reached";
  EXPECT_EQ(editor().schemeSlots()[2].surfaceColor, ShownColor(kSurface));
}

// Selecting, moving and adding all change the selected row without a click or an arrow key. Hue
// and name must come through all three, which keeps the user's unsaved colours from being replaced
// by a command.
TEST_F(PaletteListTest, SelectingByProgramRecallsNothing) {
  SetItems({Line("a", 10), Line("b", 20)});
  editor().SetParameter(ToneParameter::kSurfaceHue, 99);
  PaletteList()->SelectRow(1);
  Trigger("moveColorSetUpAction");
  Trigger("addColorSetAction");
  EXPECT_EQ(editor().params().surfaceHue, 99.0f);
  // This is the text the name box starts with. Nothing here types into it, so a recall would show
  // as "a" or "b".
  EXPECT_EQ(NameEdit()->text(), QString::fromUtf8("カスタムカラー"));
}

TEST_F(PaletteListTest, RecallingALineThatDoesNotParseShowsTheErrorAndChangesNothing) {
  std::string infiniteHue = Line("inf", 10);
  // The hue is stored as the bits of a 32-bit float in hexadecimal: 0x41200000 is 10.0, and the
  // value put in its place is infinity. It still parses as an integer, so it gets past the check
  // that "zz" fails and must be caught by the one for finite numbers.
  infiniteHue.replace(infiniteHue.find("0x41200000"), 10, "0x7F800000");
  struct Case {
    std::string line;
    const char* error;
  };
  const Case cases[] = {
      {"0x00000000,zz", "パレットリストの 2 行目の 2 番目の項目: 'zz' は整数ではありません"},
      {infiniteHue,
       "パレットリストの 2 行目の 5 番目の項目: '0x7F800000' は有限の数ではありません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    // The desktop collects messages across cases, and each case expects exactly one.
    desktop->errors.clear();
    SetItems({Line("a", 20), c.line});
    const ToneParams before = editor().params();
    const QString name = NameEdit()->text();

    ClickItem(1);

    EXPECT_EQ(desktop->errors, std::vector<QString>{QString::fromUtf8(c.error)});
    EXPECT_EQ(editor().params(), before);
    EXPECT_EQ(NameEdit()->text(), name);
    EXPECT_EQ(Items(), (std::vector<std::string>{Line("a", 20), c.line}));
  }
}

TEST_F(PaletteListTest, DelInTheNameBoxDeletesTheSelectedColorSet) {
  SetItems({Line("a", 10), Line("b", 20)});
  PaletteList()->SelectRow(0);
  NameEdit()->setFocus();
  // With the cursor before the first character, the box itself would have something to delete. The
  // key must reach the list's command instead and leave the recalled name complete.
  NameEdit()->setCursorPosition(0);

  QTest::keyClick(NameEdit(), Qt::Key_Delete);

  EXPECT_EQ(Items(), std::vector<std::string>{Line("b", 20)});
  EXPECT_EQ(NameEdit()->text(), QStringLiteral("b")) << "the neighbour is recalled whole";
}

TEST_F(PaletteListTest, TheNameBoxTakesNoLineBreakAndNoMoreThan200Bytes) {
  struct Case {
    const char* name;
    QString start;
    std::function<void(QLineEdit&)> edit;
    QString expected;
  };
  // The limit counts code page 932 bytes, not characters. Each あ takes two, so 100 of them fill
  // the 200 bytes exactly and even one more "x" is refused, while 99 leave room for one い.
  const QString full = QString(100, QChar(u'あ'));
  const Case cases[] = {
      {"a character code page 932 cannot hold, taken to be marked", QStringLiteral("ab"),
       [](QLineEdit& box) { Type(box, QString::fromUtf8("é")); }, QString::fromUtf8("abé")},
      {"a double-byte character beyond 200 bytes", full,
       [](QLineEdit& box) { Type(box, QString::fromUtf8("あ")); }, full},
      {"a single byte beyond 200 bytes", full,
       [](QLineEdit& box) { Type(box, QStringLiteral("x")); }, full},
      {"a line break", QStringLiteral("ab"), [](QLineEdit& box) { box.insert("c\nd"); },
       QStringLiteral("ab")},
      {"a comma and half-width katakana", QStringLiteral("ab"),
       [](QLineEdit& box) { Type(box, QString::fromUtf8(",ｶﾅ")); }, QString::fromUtf8("ab,ｶﾅ")},
      {"two hundred bytes", QString(99, QChar(u'あ')),
       [](QLineEdit& box) { Type(box, QString::fromUtf8("い")); },
       QString(99, QChar(u'あ')) + QString::fromUtf8("い")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NameEdit()->setText(c.start);
    NameEdit()->setFocus();
    // Moves the cursor to the end without selecting, so that typed text is appended and does not
    // replace what is there. An edit that breaks a rule is dropped whole: inserting "c\nd" leaves
    // "ab" without the c.
    NameEdit()->end(false);
    c.edit(*NameEdit());
    EXPECT_EQ(NameEdit()->text(), c.expected);
  }
}

// Counts what the list asks of its items' delegate, and passes each request on.
class CountingDelegate : public QStyledItemDelegate {
 public:
  // The wrapper belongs to its parent, but the delegate it passes requests to is not taken over
  // and has to outlive it.
  CountingDelegate(QAbstractItemDelegate* drawing, QObject* parent)
      : QStyledItemDelegate(parent), drawing_(drawing) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    ++paints;
    drawing_->paint(painter, option, index);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    ++sizeHints;
    return drawing_->sizeHint(option, index);
  }

  // Mutable because Qt declares both overridden methods const.
  mutable int paints = 0;
  mutable int sizeHints = 0;

 private:
  QAbstractItemDelegate* drawing_;
};

TEST_F(PaletteListTest, OpeningALongPaletteDrawsOnlyTheItemsInView) {
  constexpr int kLines = 5000;
  PaletteFile palette;
  palette.lines.assign(kLines, Line(kSkin, 10));
  WriteFileForTest(folder / "long.tfp", WritePaletteFile(palette));
  // The list's own delegate is fetched before the wrapper is installed. Setting a new delegate
  // does not delete the old one, so the pointer inside the wrapper stays valid.
  auto* counting = new CountingDelegate(PaletteList()->itemDelegate(), PaletteList());
  PaletteList()->setItemDelegate(counting);

  AnswerOpen(folder / "long.tfp");
  Trigger("openAction");
  // The list lays its items out on a zero timer and paints afterwards.
  EXPECT_TRUE(QTest::qWaitFor([counting] { return counting->paints > 0; }));
  ProcessEvents();

  ASSERT_EQ(document().count(), kLines);
  // Rows are 20 pixels high, and the extra one stands for a row cut off at the bottom: a viewport
  // of 210 pixels gives 11. Both limits grow with the view and not with the 5000 lines, so laying
  // out or painting every item would exceed them by far.
  const int itemsInView = PaletteList()->viewport()->height() / 20 + 1;
  EXPECT_LE(counting->paints, 3 * itemsInView) << "a few screens at most, not every item";
  EXPECT_LE(counting->sizeHints, itemsInView) << "items are all of one size";
}

TEST_F(PaletteListTest, TheTitleNamesTheFileWithoutItsFolder) {
  document().Clear();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Tintfolio - [Untitled]"));
  // The title has to follow at once, as no events are processed between the change of the document
  // and the check.
  document().Load({}, QStringLiteral("/home/someone/palettes/skin.tfp"));
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Tintfolio - [skin.tfp]"));
}

class PaletteItemDrawingTest : public PaletteTest {
 protected:
  // One item as the list's delegate draws it in the list's colours and font, on black.
  QImage Draw(const std::string& line, QStyle::State state = QStyle::State_None) {
    SetItems({line});
    // The picture is two rows taller than the item's 20, so drawing that leaves the item's
    // rectangle shows against the black. The fill is needed because a new QImage holds undefined
    // pixels.
    QImage picture(209, 22, QImage::Format_RGB888);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 209, 20);
    option.state = state;
    option.palette = PaletteList()->palette();
    option.font = PaletteList()->font();
    PaletteList()->itemDelegate()->paint(&painter, option, PaletteList()->model()->index(0, 0));
    return picture;
  }

  // Whether anything but `background` was drawn in the rectangle.
  static bool DrawnIn(const QImage& picture, const QRect& area, TColor background) {
    // QRect's bottom and right are the last row and column inside it, hence <=. QRect(64, 3, 60,
    // 17) covers columns 64 to 123 and rows 3 to 19.
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        if (PixelAt(picture, x, y) != background) return true;
      }
    }
    return false;
  }
};

TEST_F(PaletteItemDrawingTest, DrawsTheThreeSwatchesAndTheName) {
  const QImage picture = Draw(Line("name", 0));
  const TColor silver = GreyColor(192);
  // The probes sit on both sides of each edge, so a shift by one pixel is noticed: the surface
  // takes columns 3 to 20, the shadow 21 to 38 and the shade 39 to 57, one column wider than the
  // others.
  struct Probe {
    const char* name;
    int x;
    int y;
    TColor color;
  };
  // The swatches run on below the item, where the list does not let them draw.
  const Probe probes[] = {
      {"left of the swatches", 2, 10, silver},       {"above the swatches", 10, 2, silver},
      {"surface, first column", 3, 3, 0x3264C8},     {"surface, last column", 20, 19, 0x3264C8},
      {"shadow, first column", 21, 3, 0x254B96},     {"shadow, last column", 38, 19, 0x254B96},
      {"shade, first column", 39, 3, 0x193264},      {"shade, last column", 57, 19, 0x193264},
      {"right of the swatches", 58, 10, silver},     {"the row below the item", 10, 20, 0x000000},
      {"between swatches and name", 62, 10, silver},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(PixelAt(picture, p.x, p.y), p.color);
  }
  // Checks that something is drawn there and not which pixels, since glyph shapes depend on the
  // installed font.
  EXPECT_TRUE(DrawnIn(picture, QRect(64, 3, 60, 17), silver)) << "the name";
}

TEST_F(PaletteItemDrawingTest, AnEmptyNameShowsOnlyTheSwatches) {
  const QImage picture = Draw(Line("", 0));
  // Covers the rest of the item from the first column after the swatches to the last one, 208.
  EXPECT_FALSE(DrawnIn(picture, QRect(58, 0, 151, 20), GreyColor(192)));
}

TEST_F(PaletteItemDrawingTest, ALineThatDoesNotParseIsDrawnAsItsTextWithoutAnError) {
  const QImage picture = Draw("no color set here");
  EXPECT_TRUE(DrawnIn(picture, QRect(3, 3, 60, 17), GreyColor(192)));
  // This point would lie inside the surface swatch if the line had parsed.
  EXPECT_NE(PixelAt(picture, 20, 18), 0x3264C8u);
  // Clicking such a line reports an error, but painting must not, as it is repeated whenever the
  // list is redrawn.
  EXPECT_TRUE(desktop->errors.empty());
}

TEST_F(PaletteItemDrawingTest, TheSelectedItemHasTheSelectionColor) {
  const QImage picture = Draw(Line("", 0), QStyle::State_Selected);
  const QColor highlight = PaletteList()->palette().highlight().color();
  // The empty name leaves this point bare, so it shows the background alone. The swatch probed
  // next must keep its own colour under the selection.
  EXPECT_EQ(PixelAt(picture, 100, 10),
            MakeColor(highlight.red(), highlight.green(), highlight.blue()));
  EXPECT_EQ(PixelAt(picture, 3, 3), 0x3264C8u);
}

}  // namespace
}  // namespace tintfolio
