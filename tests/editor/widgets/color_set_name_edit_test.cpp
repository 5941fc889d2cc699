#include "editor/widgets/color_set_name_edit.h"

#include <gtest/gtest.h>

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "tests/editor/widgets/paint_events.h"

namespace tintfolio {
namespace {

TEST(ColorSetNameTest, AcceptsForARenameWhatAPaletteLineCanKeep) {
  struct Case {
    const char* name;
    QString text;
    bool acceptable;
  };
  const Case cases[] = {
      {"empty", QString(), true},
      {"kana, kanji and a comma", QString::fromUtf8("肌,あお"), true},
      {"200 bytes", QString(100, QChar(u'あ')), true},
      {"201 bytes", QString(100, QChar(u'あ')) + QStringLiteral("x"), false},
      {"a comma takes two bytes", QString(99, QChar(u'あ')) + QStringLiteral(",,"), false},
      {"not in code page 932", QString::fromUtf8("é"), false},
      {"outside the basic plane", QString::fromUtf8("😀"), false},
      {"line feed", QStringLiteral("a\nb"), false},
      {"carriage return", QStringLiteral("a\rb"), false},
      {"NUL", QString(QChar(u'\0')), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsAcceptableName(c.text), c.acceptable);
  }
}

TEST(ColorSetNameTest, TheNameBoxTakesUnstorableCharactersButNoLineBreakOrTooManyBytes) {
  struct Case {
    const char* name;
    QString text;
    QValidator::State state;
  };
  const Case cases[] = {
      {"an accent and a cup", QString::fromUtf8("Café ☕"), QValidator::Acceptable},
      {"200 bytes, unstorable ones counting one each", QString(199, QLatin1Char('x')) + "😀",
       QValidator::Acceptable},
      {"201 bytes", QString(200, QLatin1Char('x')) + "é", QValidator::Invalid},
      {"line feed", QStringLiteral("a\nb"), QValidator::Invalid},
  };
  NameValidator validator;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QString text = c.text;
    int position = 0;
    EXPECT_EQ(validator.validate(text, position), c.state);
  }
}

TEST(ColorSetNameTest, KeepsNamesInCodePage932AndReplacesWhatItCannotHold) {
  struct Case {
    const char* name;
    QString text;
    std::string bytes;
    std::vector<std::pair<QString, qsizetype>> unstorable;
  };
  const Case cases[] = {
      {"plain ASCII", QStringLiteral("Blue"), "Blue", {}},
      {"kanji", QString::fromUtf8("肌"), "\x94\xA7", {}},
      {"a comma as the full-width comma", QStringLiteral("(255, 0)"), "(255\x81\x43 0)", {}},
      {"an accent and a cup",
       QString::fromUtf8("Café ☕"),
       "Caf? ?",
       {{QString::fromUtf8("é"), 3}, {QString::fromUtf8("☕"), 5}}},
      {"a surrogate pair is one character",
       QString::fromUtf8("a😀b"),
       "a?b",
       {{QString::fromUtf8("😀"), 1}}},
      {"a replaced byte and a line feed",
       QString::fromUtf8("a\xEF\xBF\xBD\nb"),
       "a??b",
       {{QString(QChar(0xFFFD)), 1}, {QStringLiteral("\n"), 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NameBytes(c.text), c.bytes);
    std::vector<std::pair<QString, qsizetype>> unstorable;
    for (const UnstorableCharacter& character : UnstorableCharacters(c.text)) {
      unstorable.emplace_back(character.character, character.position);
    }
    EXPECT_EQ(unstorable, c.unstorable);
  }
  EXPECT_EQ(CharacterList(UnstorableCharacters(QString::fromUtf8("éé☕xé"))),
            QString::fromUtf8("é ☕"));
  EXPECT_EQ(NameText("\x94\xA7"), QString::fromUtf8("肌"));
}

// The name box shown on its own.
class NameBoxMarksTest : public testing::Test {
 protected:
  NameBoxMarksTest() : box(nullptr) {
    box.resize(240, 24);
    box.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
  }

  // The x of the box's cursor before the character at `position`, within a pixel: the cursor's
  // rectangle takes a few pixels either side of it.
  int XBefore(qsizetype position) {
    box.setCursorPosition(static_cast<int>(position));
    return box.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
  }

  // The columns of the box that hold a pixel of the marks' red.
  std::vector<int> MarkedColumns() {
    Settle();
    const QImage shown = box.grab().toImage();
    std::vector<int> columns;
    for (int x = 0; x < shown.width(); ++x) {
      for (int y = 0; y < shown.height(); ++y) {
        const QColor pixel = shown.pixelColor(x, y);
        if (pixel.red() - pixel.green() >= 35 && pixel.red() - pixel.blue() >= 35) {
          columns.push_back(x);
          break;
        }
      }
    }
    return columns;
  }

  ColorSetNameEdit box;
};

TEST_F(NameBoxMarksTest, MarksWhatThePaletteFileCannotStoreAndNamesItInTheTip) {
  struct Case {
    const char* name;
    std::function<void(ColorSetNameEdit&)> enter;
    QString tipNote;  // empty: the tip names nothing
  };
  const Case cases[] = {
      {"plain ASCII", [](ColorSetNameEdit& b) { b.setText(QStringLiteral("Blue sky")); }, {}},
      {"kana and kanji", [](ColorSetNameEdit& b) { b.setText(QString::fromUtf8("肌の影")); }, {}},
      {"an accent and a cup", [](ColorSetNameEdit& b) { b.setText(QString::fromUtf8("Café ☕")); },
       QString::fromUtf8("パレットファイルに保存できない文字: é ☕ (追加すると「?」になります)")},
      {"an emoji typed",
       [](ColorSetNameEdit& b) {
         b.setText(QStringLiteral("ab"));
         QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("😀"));
         QApplication::sendEvent(&b, &press);
       },
       QString::fromUtf8("保存できない文字: 😀 ")},
      {"committed by an input method",
       [](ColorSetNameEdit& b) {
         b.setText(QStringLiteral("caf"));
         QInputMethodEvent composing(QString::fromUtf8("é"), {});
         QApplication::sendEvent(&b, &composing);
         QInputMethodEvent committed;
         committed.setCommitString(QString::fromUtf8("é"));
         QApplication::sendEvent(&b, &committed);
       },
       QString::fromUtf8("保存できない文字: é ")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    box.clear();
    c.enter(box);

    EXPECT_TRUE(box.toolTip().startsWith(QString::fromUtf8("追加するカラーセットの名前")));
    if (c.tipNote.isEmpty()) {
      EXPECT_FALSE(box.toolTip().contains(QString::fromUtf8("保存できない")))
          << box.toolTip().toStdString();
    } else {
      EXPECT_TRUE(box.toolTip().contains(c.tipNote)) << box.toolTip().toStdString();
    }
    const QString text = box.text();
    std::vector<std::pair<int, int>> spans;  // the x range of each unstorable character
    for (const UnstorableCharacter& character : UnstorableCharacters(text)) {
      spans.emplace_back(XBefore(character.position),
                         XBefore(character.position + character.character.size()));
    }
    box.setCursorPosition(0);
    const std::vector<int> marked = MarkedColumns();

    EXPECT_EQ(marked.empty(), spans.empty());
    for (const auto& [left, right] : spans) {
      EXPECT_TRUE(std::ranges::any_of(marked, [&](int x) { return x >= left && x < right; }))
          << "no mark between " << left << " and " << right;
    }
    for (const int x : marked) {
      EXPECT_TRUE(std::ranges::any_of(spans,
                                      [x](const std::pair<int, int>& span) {
                                        return x >= span.first - 1 && x <= span.second + 1;
                                      }))
          << "a mark at " << x << " under a storable character";
    }
  }
}

TEST_F(NameBoxMarksTest, EnterAsksForTheSetToBeAddedAndLeavesTheText) {
  QSignalSpy added(&box, &ColorSetNameEdit::addRequested);
  box.setText(QString::fromUtf8("Café"));
  QTest::keyClick(&box, Qt::Key_Return);
  QTest::keyClick(&box, Qt::Key_Enter, Qt::KeypadModifier);
  QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(added.count(), 2);
  EXPECT_EQ(box.text(), QString::fromUtf8("Café"));
}

}  // namespace
}  // namespace tintfolio
