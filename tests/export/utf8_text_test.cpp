#include "export/utf8_text.h"

#include <gtest/gtest.h>

#include "tests/support/hex.h"

namespace tintfolio {
namespace {

TEST(Utf8TextTest, WellFormedSequencesStayAndOthersBecomeReplacementCharacters) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string expected;
  };
  const std::string kReplacement = "\xEF\xBF\xBD";
  const Case cases[] = {
      {"ASCII", "skin tones", "skin tones"},
      {"Japanese", "\xE8\x82\x8C\xE8\x89\xB2", "\xE8\x82\x8C\xE8\x89\xB2"},
      {"four bytes", "\xF0\x9D\x84\x9E", "\xF0\x9D\x84\x9E"},
      {"empty", "", ""},
      {"a lone continuation byte", "a\x80z", "a" + kReplacement + "z"},
      {"a sequence cut short at the end", "a\xE8\x82", "a" + kReplacement + kReplacement},
      {"a sequence cut short by ASCII",
       "\xE8"
       "a",
       kReplacement + "a"},
      {"an overlong slash", "\xC0\xAF", kReplacement + kReplacement},
      {"an overlong three-byte form", "\xE0\x80\xAF", kReplacement + kReplacement + kReplacement},
      {"a surrogate", "\xED\xA0\x80", kReplacement + kReplacement + kReplacement},
      {"past U+10FFFF", "\xF4\x90\x80\x80",
       kReplacement + kReplacement + kReplacement + kReplacement},
      {"a byte that never starts UTF-8", "\xFF", kReplacement},
      {"code page 932", "\x94\xA7", kReplacement + kReplacement},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ToHex(WellFormedUtf8(c.bytes)), ToHex(c.expected));
  }
}

TEST(Utf8TextTest, EachCharacterOutsideAsciiBecomesOneQuestionMark) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string expected;
  };
  const Case cases[] = {
      {"ASCII stays", "Skin 01_a-b.c", "Skin 01_a-b.c"},
      {"two-byte", "caf\xC3\xA9", "caf?"},
      {"three-byte", "\xE8\x82\x8C\xE8\x89\xB2 skin", "?? skin"},
      {"four-byte", "\xF0\x9D\x84\x9E!", "?!"},
      {"the replacement character", "\xEF\xBF\xBD", "?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AsciiWithQuestionMarks(c.utf8), c.expected);
  }
}

}  // namespace
}  // namespace tintfolio
