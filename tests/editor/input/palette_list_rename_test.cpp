#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "editor/widgets/palette_list_view.h"
#include "palette/color_set_line.h"
#include "tests/editor/window/editor_fixture.h"

namespace tintfolio {
namespace {

std::string Line(const char* name) {
  ColorSet set;
  set.surfaceColor = MakeColor(10, 20, 30);
  set.name = name;
  return FormatColorSet(set);
}

// Text as an input method hands it over, which QTest's key clicks cannot type.
void TypeText(QWidget* widget, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
}

class PaletteListRenameTest : public EditorTest {
 public:
  PaletteListRenameTest() {
    window->document().Load({Line("a"), Line("b")}, {});
    list = Find<PaletteListView>("paletteList");
    list->SelectRow(1);
    list->setFocus();
  }

  QPoint ItemCentre(int row) { return list->visualRect(list->model()->index(row, 0)).center(); }

  PaletteListView* list = nullptr;
};

TEST_F(PaletteListRenameTest, DoubleClickOrF2EditsTheNameAsOneStep) {
  struct Case {
    const char* name;
    std::function<void(PaletteListRenameTest&)> open;
  };
  const Case cases[] = {
      {"double-click",
       [](PaletteListRenameTest& t) {
         QTest::mouseDClick(t.list->viewport(), Qt::LeftButton, {}, t.ItemCentre(1));
       }},
      {"F2", [](PaletteListRenameTest& t) { QTest::keyClick(t.list, Qt::Key_F2); }},
      {"menu",
       [](PaletteListRenameTest& t) { t.Find<QAction>("renameColorSetAction")->trigger(); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window->document().Load({Line("a"), Line("b")}, {});
    list->SelectRow(1);
    list->setFocus();
    c.open(*this);
    QLineEdit* field = list->nameField();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), QStringLiteral("b"));
    field->clear();
    TypeText(field, QString::fromUtf8("肌の影"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(list->nameField(), nullptr);
    EXPECT_EQ(window->document().line(1), Line("\x94\xA7\x82\xCC\x89\x65"));
    EXPECT_TRUE(window->document().modified());
    EXPECT_EQ(window->history().stack().count(), 1);
    EXPECT_TRUE(desktop->errors.empty());
    window->history().stack().undo();
    EXPECT_EQ(window->document().line(1), Line("b"));
  }
}

TEST_F(PaletteListRenameTest, EscapeCancels) {
  QTest::keyClick(list, Qt::Key_F2);
  QTest::keyClicks(list->nameField(), QStringLiteral("zzz"));
  QTest::keyClick(list->nameField(), Qt::Key_Escape);
  EXPECT_EQ(list->nameField(), nullptr);
  EXPECT_EQ(window->document().line(1), Line("b"));
  EXPECT_EQ(window->history().stack().count(), 0);
  EXPECT_TRUE(list->hasFocus());
}

TEST_F(PaletteListRenameTest, ARefusedCharacterIsTakenBackWithANote) {
  struct Case {
    const char* name;
    QString typed;
    const char* note;
  };
  const Case cases[] = {
      {"outside code page 932", QString::fromUtf8("\xF0\x9F\x98\x80"), "保存できません"},
      {"past 200 bytes", QString(201, QLatin1Char('x')), "200 バイトまで"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    list->EditName(1);
    QLineEdit* field = list->nameField();
    ASSERT_NE(field, nullptr);
    field->end(false);
    TypeText(field, c.typed);
    EXPECT_TRUE(field->text().size() <= 200);
    EXPECT_TRUE(field->text().startsWith(QStringLiteral("b")));
    EXPECT_TRUE(field->toolTip().contains(QString::fromUtf8(c.note)))
        << field->toolTip().toStdString();
    QTest::keyClick(field, Qt::Key_Escape);
  }
}

TEST_F(PaletteListRenameTest, F2OutsideTheListStillPicksTheShadow) {
  Find<QWidget>("surfaceLuminanceSlider")->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
  EXPECT_EQ(list->nameField(), nullptr);
  ASSERT_EQ(desktop->errors.size(), 1u);
}

TEST_F(PaletteListRenameTest, MenuOffersTheListCommandsAndDuplicates) {
  QStringList names;
  for (const QAction* action : list->actions()) {
    if (!action->isSeparator()) names.append(action->objectName());
  }
  EXPECT_EQ(names,
            QStringList({"renameColorSetAction", "duplicateColorSetAction", "deleteColorSetAction",
                         "moveColorSetUpAction", "moveColorSetDownAction", "copyTonesAction"}));
  window->document().MarkUnmodified();
  Find<QAction>("duplicateColorSetAction")->trigger();
  EXPECT_EQ(window->document().colorSets()->lines(),
            (std::vector<std::string>{Line("a"), Line("b"), Line("b")}));
  EXPECT_EQ(list->selectedRow(), 2);
  EXPECT_TRUE(window->document().modified());
}

}  // namespace
}  // namespace tintfolio
