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

TEST(Utf8TextTest, EachCharacterCodePage932LacksBecomesOneSpace) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string expected;
  };
  const Case cases[] = {
      {"ASCII stays", "Skin 01_a-b.c", "Skin 01_a-b.c"},
      {"two-byte", "caf\xC3\xA9", "caf "},
      {"three-byte Japanese", "\xE8\x82\x8C\xE8\x89\xB2 skin", "\x94\xA7\x90\x46 skin"},
      {"half-width katakana", "\xEF\xBD\xB1", "\xB1"},
      {"four-byte", "\xF0\x9D\x84\x9E!", " !"},
      {"the replacement character", "\xEF\xBF\xBD", " "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Cp932WithSpaces(c.utf8), c.expected);
  }
}

TEST(Utf8TextTest, StartsEndBetweenCharactersWithinBothLimits) {
  const std::string kanji = "\xE8\x82\x8C";
  struct Case {
    const char* name;
    std::string utf8;
    std::size_t units;
    std::size_t bytes;
    std::string expected;
  };
  const Case cases[] = {
      {"short text whole", "abc", 64, 192, "abc"},
      {"cut to characters", std::string(70, 'a'), 64, 192, std::string(64, 'a')},
      {"cut to bytes between characters", kanji + kanji + kanji, 64, 8, kanji + kanji},
      {"a four-byte character counts 2", "\xF0\x9D\x84\x9E\xF0\x9D\x84\x9E", 3, 192,
       "\xF0\x9D\x84\x9E"},
      {"no room for half of one", "a\xF0\x9D\x84\x9E", 2, 192, "a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf8Start(c.utf8, c.units, c.bytes), c.expected);
  }
}

}  // namespace
}  // namespace tintfolio
