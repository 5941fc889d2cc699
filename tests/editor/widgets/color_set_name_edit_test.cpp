#include "editor/widgets/color_set_name_edit.h"

#include <gtest/gtest.h>

namespace tintfolio {
namespace {

TEST(ColorSetNameTest, AcceptsWhatAPaletteLineCanKeep) {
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

TEST(ColorSetNameTest, KeepsNamesInCodePage932AndMarksWhatItCannotHold) {
  EXPECT_EQ(NameBytes(QString::fromUtf8("肌")), "\x94\xA7");
  EXPECT_EQ(NameBytes(QString::fromUtf8("a\xEF\xBF\xBD\nb😀")), "a??b?");
  EXPECT_EQ(NameBytes(QStringLiteral("(255, 0, 0)")), "(255\x81\x43 0\x81\x43 0)");
  EXPECT_EQ(NameText("\x94\xA7"), QString::fromUtf8("肌"));
}

}  // namespace
}  // namespace tintfolio
