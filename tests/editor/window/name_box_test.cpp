/*
 * Checks how the name box, the list's rename field and the stored palette lines keep the same
 * name. Text is typed as key events, then a key or command renames or adds a set, and the tests
 * compare the raw line, the text shown and the undo steps. Stored names are code page 932 bytes
 * while the widgets hold Unicode, so expected values come in both forms, and a character without a
 * code there is replaced and reported.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <functional>

#include "tests/editor/window/palette_fixture.h"

namespace tintfolio {
namespace {

using NameBoxTest = PaletteTest;

// Text as an input method hands it over, which QTest's key clicks cannot type.
void TypeText(QWidget* widget, const QString& text) {
  // The key code is 0 and only the text is filled in. sendEvent delivers at once and does not take
  // the event over, so it can live on the stack.
  QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
}

// "肌の影" in code page 932.
const std::string kSkinShadow = "\x94\xA7\x82\xCC\x89\x65";

TEST_F(NameBoxTest, FollowsTheSetARenameNamed) {
  struct Case {
    const char* name;
    std::function<void(EditorTest&, PaletteListView&)> open;
  };
  const Case cases[] = {
      {"F2 in the list",
       [](EditorTest&, PaletteListView& list) { QTest::keyClick(&list, Qt::Key_F2); }},
      {"the list's Rename",
       [](EditorTest& t, PaletteListView&) { t.Trigger("renameColorSetAction"); }},
      {"double-click",
       [](EditorTest&, PaletteListView& list) {
         // Item rectangles are in the viewport's coordinates, so the double-click has to go to the
         // viewport and not to the list.
         const QPoint item = list.visualRect(list.model()->index(1, 0)).center();
         QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, item);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one window, so the steps of the case before have to go.
    window->history().stack().clear();
    SetItems({Line("a", 10), Line("b", 20)});
    ClickItem(1);
    PaletteList()->setFocus();
    c.open(*this, *PaletteList());
    QLineEdit* field = PaletteList()->nameField();
    ASSERT_NE(field, nullptr);
    // The field is emptied first so that the typed text replaces the old name "b" instead of
    // joining it.
    field->clear();
    TypeText(field, QString::fromUtf8("肌の影"));
    QTest::keyClick(field, Qt::Key_Return);

    // The expected line differs from the old one in its name only: the 20 that Line was given
    // stays.
    EXPECT_EQ(Items()[1], Line(kSkinShadow, 20));
    EXPECT_EQ(NameEdit()->text(), QString::fromUtf8("肌の影"));
    window->history().stack().undo();
    EXPECT_EQ(NameEdit()->text(), QStringLiteral("b")) << "the name it has again";
    window->history().stack().redo();
    EXPECT_EQ(NameEdit()->text(), QString::fromUtf8("肌の影"));
    EXPECT_EQ(PaletteList()->selectedRow(), 1);
    EXPECT_TRUE(desktop->errors.empty());
  }
}

TEST_F(NameBoxTest, EnterAddsTheSetAsInsDoesInOneStep) {
  struct Case {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  const Case cases[] = {
      {"Return", Qt::Key_Return, Qt::NoModifier},
      {"Enter of the keypad", Qt::Key_Enter, Qt::KeypadModifier},
      {"Ins", Qt::Key_Insert, Qt::NoModifier},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window->history().stack().clear();
    SetItems({Line("a", 10)});
    PaletteList()->SelectRow(0);
    // A hue of the test's own, so the added line can be told from one that holds the default
    // tones.
    editor().SetParameter(ToneParameter::kSurfaceHue, 120);
    NameEdit()->setText(QString::fromUtf8("肌の影"));
    NameEdit()->setFocus();

    QTest::keyClick(NameEdit(), c.key, c.modifiers);

    const ColorSet expected{ShownColor(kSurface), ShownColor(kShadow), ShownColor(kShade),
                            editor().params(), kSkinShadow};
    EXPECT_EQ(Items(), (std::vector<std::string>{Line("a", 10), FormatColorSet(expected)}));
    EXPECT_EQ(PaletteList()->selectedRow(), 1);
    EXPECT_EQ(NameEdit()->text(), QString::fromUtf8("肌の影"));
    // The stack was cleared before the hue and the name were set, so the count covers these too:
    // adding accounts for the only step.
    EXPECT_EQ(window->history().stack().count(), 1);
    window->history().stack().undo();
    EXPECT_EQ(Items(), std::vector<std::string>{Line("a", 10)});
  }
}

// The list shows the name as the palette file will hold it, and the status bar says what was
// replaced.
TEST_F(NameBoxTest, AddNamesTheCharactersThePaletteFileCannotStore) {
  struct Case {
    const char* name;
    QString typed;
    std::string stored;
    QString shown;
    QString replaced;  // empty: no note
  };
  const Case cases[] = {
      {"plain ASCII", QStringLiteral("Blue"), "Blue", QStringLiteral("Blue"), {}},
      {"kana and kanji", QString::fromUtf8("肌の影"), kSkinShadow, QString::fromUtf8("肌の影"), {}},
      {"half-width katakana", QString::fromUtf8("ｶﾅ"), "\xB6\xC5", QString::fromUtf8("ｶﾅ"), {}},
      {"an accent and a cup", QString::fromUtf8("Café ☕"), "Caf? ?", QStringLiteral("Caf? ?"),
       QString::fromUtf8("é ☕")},
      {"emoji outside the basic plane", QString::fromUtf8("😀😀 smile"), "?? smile",
       QStringLiteral("?? smile"), QString::fromUtf8("😀")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetItems({});
    // A note left by the case before would otherwise be taken for this one's.
    Find<QLabel>("statusMessage")->clear();
    NameEdit()->clear();
    NameEdit()->setFocus();
    TypeText(NameEdit(), c.typed);
    ASSERT_EQ(NameEdit()->text(), c.typed) << "the box takes what it cannot store, marked";

    Trigger("addColorSetAction");

    ASSERT_EQ(Items().size(), 1u);
    EXPECT_EQ(ParseColorSet(Items()[0]).name, c.stored);
    // Three colours and nine parameters fill the fields 0 to 11 of a line, so the name starts at
    // field 12. Without an end given, section also keeps any commas inside the name.
    EXPECT_EQ(PaletteList()->model()->index(0, 0).data().toString().section(u',', 12), c.shown);
    const QString note = StatusText();
    if (c.replaced.isEmpty()) {
      EXPECT_TRUE(note.isEmpty()) << note.toStdString();
    } else {
      EXPECT_EQ(note,
                QString::fromUtf8("パレットファイルに保存できない文字を「?」に置き換えました: ") +
                    c.replaced);
      EXPECT_TRUE(StatusShowsWhole());
    }
  }
}

}  // namespace
}  // namespace tintfolio
