#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTest>
#include <functional>

#include "editor/palette_list_model.h"
#include "palette/palette_file.h"
#include "tests/editor/palette_fixture.h"

namespace tintfolio {
namespace {

using PaletteListTest = PaletteTest;

// Types text as key presses; QTest::keyClicks takes only ASCII.
void Type(QLineEdit& box, const QString& text) {
  for (const QChar character : text) {
    QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_unknown, QString(character), Qt::NoModifier);
  }
}

// "肌" in code page 932.
const std::string kSkin = "\x94\xA7";

TEST_F(PaletteListTest, AddAppendsTheEditorsColorSetAndSelectsIt) {
  SetItems({Line("a", 10), Line("b", 20)});
  form->SelectItem(0);
  form->surfaceHue = 120;
  form->UpdateTones();
  form->eColorName->setText(QString::fromUtf8("肌"));

  form->bAddClick();

  const ColorSet expected{form->pC1->color(), form->pC2->color(), form->pC3->color(),
                          form->CurrentParams(), kSkin};
  ASSERT_EQ(Items().size(), 3u);
  EXPECT_EQ(Items()[2], FormatColorSet(expected));
  EXPECT_EQ(form->SelectedItem(), 2);
  EXPECT_TRUE(form->modified);
  EXPECT_EQ(form->surfaceHue, 120.0f) << "adding does not recall the new item";
}

TEST_F(PaletteListTest, AddWithAnEmptyNameEndsTheLineInAComma) {
  form->eColorName->clear();
  form->bAddClick();
  ASSERT_EQ(Items().size(), 1u);
  EXPECT_EQ(Items()[0].back(), ',');
  EXPECT_EQ(ParseColorSet(Items()[0]).name, "");
}

TEST_F(PaletteListTest, DeleteSelectsTheNeighbourAndRecallsIt) {
  struct Case {
    const char* name;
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
    form->modified = false;
    form->SelectItem(c.deleted);

    form->N6Click();

    EXPECT_EQ(Items(), c.left);
    EXPECT_EQ(form->SelectedItem(), c.selected);
    EXPECT_EQ(form->surfaceHue, c.recalledHue);
    EXPECT_EQ(form->slots[form->currentSlot].params.surfaceHue, c.recalledHue);
    EXPECT_EQ(form->eColorName->text(), QString::fromLatin1(c.recalledName));
    EXPECT_TRUE(form->modified);
  }
}

TEST_F(PaletteListTest, DeletingTheOnlyItemMarksThePaletteModified) {
  SetItems({Line("a", 10)});
  form->SelectItem(0);
  form->N6Click();
  EXPECT_TRUE(Items().empty());
  EXPECT_EQ(form->SelectedItem(), -1);
  EXPECT_TRUE(form->modified);
}

TEST_F(PaletteListTest, CommandsWithNothingToActOnChangeNothing) {
  struct Case {
    const char* name;
    int selected;
    void (TForm1::*command)();
  };
  const Case cases[] = {
      {"delete with nothing selected", -1, &TForm1::N6Click},
      {"up with nothing selected", -1, &TForm1::U1Click},
      {"up with the first selected", 0, &TForm1::U1Click},
      {"down with nothing selected", -1, &TForm1::D1Click},
      {"down with the last selected", 2, &TForm1::D1Click},
  };
  const std::vector<std::string> lines = {Line("a", 10), Line("b", 20), Line("c", 30)};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetItems(lines);
    if (c.selected >= 0) form->SelectItem(c.selected);
    form->surfaceHue = 99;

    (form.get()->*c.command)();

    EXPECT_EQ(Items(), lines);
    EXPECT_EQ(form->SelectedItem(), c.selected);
    EXPECT_FALSE(form->modified);
    EXPECT_EQ(form->surfaceHue, 99.0f);
  }
}

TEST_F(PaletteListTest, MovingExchangesNeighboursWithoutRecallOrModified) {
  struct Case {
    const char* name;
    int selected;
    void (TForm1::*command)();
    std::vector<std::string> after;
    int selectedAfter;
  };
  const Case cases[] = {
      {"up", 1, &TForm1::U1Click, {Line("b", 20), Line("a", 10), Line("c", 30)}, 0},
      {"down", 1, &TForm1::D1Click, {Line("a", 10), Line("c", 30), Line("b", 20)}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetItems({Line("a", 10), Line("b", 20), Line("c", 30)});
    form->SelectItem(c.selected);
    form->surfaceHue = 99;

    (form.get()->*c.command)();

    EXPECT_EQ(Items(), c.after);
    EXPECT_EQ(form->SelectedItem(), c.selectedAfter);
    EXPECT_FALSE(form->modified);
    EXPECT_EQ(form->surfaceHue, 99.0f);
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
    form->SelectItem(c.key == Qt::Key_Down ? 0 : 1);
    form->lbPalette->setFocus();

    QTest::keyClick(form->lbPalette, c.key, c.modifiers);

    EXPECT_EQ(Items(), c.after);
  }
}

TEST_F(PaletteListTest, ANameWithUndecodableBytesComesBackWithQuestionMarks) {
  SetItems({Line("a\xFD", 10)});
  ClickItem(0);
  EXPECT_EQ(form->eColorName->text(), QStringLiteral(u"a\uFFFD"));

  form->bAddClick();

  EXPECT_EQ(ParseColorSet(Items().back()).name, "a?");
}

TEST_F(PaletteListTest, ClickingAnItemRecallsItAlsoWhenItIsSelectedAlready) {
  SetItems({Line("a", 10), Line(kSkin + ",blue", 20)});
  ClickItem(1);
  EXPECT_EQ(form->surfaceHue, 20.0f);
  EXPECT_EQ(form->eColorName->text(), QString::fromUtf8("肌")) << "the name ends at its comma";

  form->surfaceHue = 99;
  ClickItem(1);
  EXPECT_EQ(form->surfaceHue, 20.0f);
  EXPECT_FALSE(form->modified);
}

TEST_F(PaletteListTest, ArrowKeysRecallEachItemInTurn) {
  SetItems({Line("a", 10), Line("b", 20), Line("c", 30)});
  form->currentSlot = 2;
  ClickItem(0);
  form->lbPalette->setFocus();
  for (const float hue : {20.0f, 30.0f}) {
    QTest::keyClick(form->lbPalette, Qt::Key_Down);
    EXPECT_EQ(form->surfaceHue, hue);
  }
  QTest::keyClick(form->lbPalette, Qt::Key_Up);
  EXPECT_EQ(form->surfaceHue, 20.0f);
  EXPECT_EQ(form->eColorName->text(), QStringLiteral("b"));
  EXPECT_EQ(form->currentSlot, 2);
  EXPECT_EQ(form->slots[2].params.surfaceHue, 20.0f) << "the current slot holds the last reached";
  EXPECT_EQ(form->slots[2].surfaceColor, form->pC1->color());
}

TEST_F(PaletteListTest, SelectingByProgramRecallsNothing) {
  SetItems({Line("a", 10), Line("b", 20)});
  form->surfaceHue = 99;
  form->SelectItem(1);
  form->U1Click();
  form->bAddClick();
  EXPECT_EQ(form->surfaceHue, 99.0f);
  EXPECT_EQ(form->eColorName->text(), QString::fromUtf8("カスタムカラー"));
}

TEST_F(PaletteListTest, RecallingALineThatDoesNotParseShowsTheErrorAndChangesNothing) {
  std::string infiniteHue = Line("inf", 10);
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
    desktop->errors.clear();
    SetItems({Line("a", 20), c.line});
    const ToneParams before = form->CurrentParams();

    ClickItem(1);

    EXPECT_EQ(desktop->errors, std::vector<QString>{QString::fromUtf8(c.error)});
    EXPECT_EQ(form->CurrentParams(), before);
    EXPECT_EQ(Items(), (std::vector<std::string>{Line("a", 20), c.line}));
  }
}

TEST_F(PaletteListTest, DelInTheNameBoxDeletesTheSelectedColorSet) {
  SetItems({Line("a", 10), Line("b", 20)});
  form->SelectItem(0);
  form->eColorName->setFocus();
  form->eColorName->setCursorPosition(0);

  QTest::keyClick(form->eColorName, Qt::Key_Delete);

  EXPECT_EQ(Items(), std::vector<std::string>{Line("b", 20)});
  EXPECT_EQ(form->eColorName->text(), QStringLiteral("b")) << "the neighbour is recalled whole";
}

TEST_F(PaletteListTest, TheNameBoxTakesOnlyWhatAColorSetNameCanHold) {
  struct Case {
    const char* name;
    QString start;
    std::function<void(QLineEdit&)> edit;
    QString expected;
  };
  const QString full = QString(100, QChar(u'あ'));
  const Case cases[] = {
      {"a character code page 932 cannot hold", QStringLiteral("ab"),
       [](QLineEdit& box) { Type(box, QString::fromUtf8("é")); }, QStringLiteral("ab")},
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
    form->eColorName->setText(c.start);
    form->eColorName->setFocus();
    form->eColorName->end(false);
    c.edit(*form->eColorName);
    EXPECT_EQ(form->eColorName->text(), c.expected);
  }
}

// Counts what the list asks of its items' delegate, and passes each request on.
class CountingDelegate : public QStyledItemDelegate {
 public:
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
  auto* counting = new CountingDelegate(form->lbPalette->itemDelegate(), form->lbPalette);
  form->lbPalette->setItemDelegate(counting);

  AnswerOpen(folder / "long.tfp");
  form->O1Click();
  // The list lays its items out on a zero timer and paints afterwards.
  EXPECT_TRUE(QTest::qWaitFor([counting] { return counting->paints > 0; }));
  ProcessEvents();

  ASSERT_EQ(form->lbPaletteItems->count(), kLines);
  const int itemsInView = form->lbPalette->viewport()->height() / 20 + 1;
  EXPECT_LE(counting->paints, 3 * itemsInView) << "a few screens at most, not every item";
  EXPECT_LE(counting->sizeHints, itemsInView) << "items are all of one size";
}

TEST_F(PaletteListTest, TheTitleNamesTheFileWithoutItsFolder) {
  form->UpdateTitle();
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Tintfolio - [Untitled]"));
  form->fileName = QStringLiteral("/home/someone/palettes/skin.tfp");
  form->UpdateTitle();
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Tintfolio - [skin.tfp]"));
}

class PaletteItemDrawingTest : public PaletteTest {
 protected:
  QImage Draw(const std::string& line, QStyle::State state = QStyle::State_None) {
    SetItems({line});
    QImage picture(209, 22, QImage::Format_RGB888);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setFont(form->lbPalette->font());
    form->lbPaletteDrawItem(painter, 0, QRect(0, 0, 209, 20), state);
    return picture;
  }

  // Whether anything but `background` was drawn in the rectangle.
  static bool DrawnIn(const QImage& picture, const QRect& area, TColor background) {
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
  struct Probe {
    const char* name;
    int x;
    int y;
    TColor color;
  };
  const Probe probes[] = {
      {"left of the swatches", 2, 10, silver},       {"above the swatches", 10, 2, silver},
      {"surface, first column", 3, 3, 0x3264C8},     {"surface, last column", 20, 20, 0x3264C8},
      {"shadow, first column", 21, 3, 0x254B96},     {"shadow, last column", 38, 20, 0x254B96},
      {"shade, first column", 39, 3, 0x193264},      {"shade, last column", 57, 20, 0x193264},
      {"right of the swatches", 58, 10, silver},     {"the row below the item", 10, 21, 0x000000},
      {"between swatches and name", 62, 10, silver},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(PixelAt(picture, p.x, p.y), p.color);
  }
  EXPECT_TRUE(DrawnIn(picture, QRect(64, 3, 60, 17), silver)) << "the name";
}

TEST_F(PaletteItemDrawingTest, AnEmptyNameShowsOnlyTheSwatches) {
  const QImage picture = Draw(Line("", 0));
  EXPECT_FALSE(DrawnIn(picture, QRect(58, 0, 151, 20), GreyColor(192)));
}

TEST_F(PaletteItemDrawingTest, ALineThatDoesNotParseIsDrawnAsItsTextWithoutAnError) {
  const QImage picture = Draw("no color set here");
  EXPECT_TRUE(DrawnIn(picture, QRect(3, 3, 60, 17), GreyColor(192)));
  EXPECT_NE(PixelAt(picture, 20, 18), 0x3264C8u);
  EXPECT_TRUE(desktop->errors.empty());
}

TEST_F(PaletteItemDrawingTest, TheSelectedItemHasTheSelectionColor) {
  const QImage picture = Draw(Line("", 0), QStyle::State_Selected);
  const QColor highlight = form->lbPalette->palette().highlight().color();
  EXPECT_EQ(PixelAt(picture, 100, 10),
            MakeColor(highlight.red(), highlight.green(), highlight.blue()));
  EXPECT_EQ(PixelAt(picture, 3, 3), 0x3264C8u);
}

}  // namespace
}  // namespace tintfolio
