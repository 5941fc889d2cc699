/*
 * Checks the conversions between code page 932 and Unicode in both directions. Good text must come
 * back as the same bytes, bad bytes must turn into U+FFFD without swallowing their neighbours, and
 * text the code page lacks must give nullopt. The last tests look for state carried from one call
 * to the next and walk through the double-byte range.
 */
#include "base/cp932.h"

#include <gtest/gtest.h>

namespace tintfolio {
namespace {

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::u16string text;
};

TEST(Cp932Test, DecodesToUtf16AndBack) {
  const DecodeCase cases[] = {
      {"ascii", "a:A", u"a:A"},
      {"empty", "", u""},
      {"slot line name",
       "\x83\x70\x83\x8C\x83\x62\x83\x67\x83\x4A\x83\x89\x81\x5B\x83\x5A\x83\x62\x83\x67",
       u"パレットカラーセット"},
      {"kanji", "\x94\xA7", u"肌"},
      {"backslash stays a backslash", "\x5C", u"\\"},
      {"tilde stays a tilde", "\x7E", u"~"},
      {"half-width katakana", "\xA5", u"\uFF65"},
      {"Windows extension", "\x87\x40", u"\u2460"},
      {"Windows wave dash", "\x81\x60", u"\uFF5E"},
      {"second byte like a backslash", "\x95\x5C", u"表"},
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Both directions are checked from one table, so a case belongs here only if its bytes are the
    // ones the encoder picks for that text.
    EXPECT_EQ(Cp932ToUtf16(c.bytes), c.text);
    EXPECT_EQ(Utf16ToCp932(c.text), c.bytes);
  }
}

// Decoding only: U+FFFD no longer tells which byte it stood for, so there is no way back. A lead
// byte followed by something that cannot be a second byte is replaced alone; the blank or line
// break after it stays, so lines do not run together.
TEST(Cp932Test, ReplacesBytesThatAreNotCp932) {
  const DecodeCase cases[] = {
      {"unassigned single byte", "a\x80z", u"a\uFFFDz"},
      {"bytes above the lead range", "\xFD\xFE\xFF", u"\uFFFD\uFFFD\uFFFD"},
      {"lead byte at the end", "ab\x81", u"ab\uFFFD"},
      {"lead byte before a blank keeps the blank", "\x81 x", u"\uFFFD x"},
      {"lead byte before a line break", "\x94\n", u"\uFFFD\n"},
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Cp932ToUtf16(c.bytes), c.text);
  }
}

TEST(Cp932Test, DecodesToUtf8ForMessages) {
  EXPECT_EQ(Cp932ToUtf8("\x94\xA7:A"), "肌:A");
  // The three bytes after x are U+FFFD in UTF-8.
  EXPECT_EQ(Cp932ToUtf8("x\x80"), "x\xEF\xBF\xBD");
}

TEST(Cp932Test, RefusesTextThatCp932CannotHold) {
  struct Case {
    const char* name;
    std::u16string text;
  };
  const Case cases[] = {
      {"accented latin", u"caf\u00E9"},
      {"emoji as a surrogate pair", u"\U0001F600"},
      {"lone surrogate", std::u16string(1, u'\xD800')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf16ToCp932(c.text), std::nullopt);
  }
}

// Conversions are reused from call to call; what one leaves unfinished must not reach the next.
TEST(Cp932Test, EachConversionStartsAfresh) {
  EXPECT_EQ(Cp932ToUtf16("ab\x81"), u"ab\uFFFD");
  EXPECT_EQ(Cp932ToUtf16("\x40"), u"@") << "not the second byte of a character";
  EXPECT_EQ(Utf16ToCp932(std::u16string(1, u'\xD800')), std::nullopt);
  EXPECT_EQ(Utf16ToCp932(u"A"), "A");
  EXPECT_EQ(Utf16ToCp932(u"caf\u00E9"), std::nullopt);
  EXPECT_EQ(Utf16ToCp932(u"肌"), "\x94\xA7");
}

// Code page 932 maps some characters from two codes; whichever code comes back must decode
// to the same character.
TEST(Cp932Test, EveryDoubleByteCharacterSurvivesEncodingAgain) {
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (!IsCp932LeadByte(static_cast<unsigned char>(lead))) continue;
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      const std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
      const std::u16string text = Cp932ToUtf16(bytes);
      // Pairs with no character assigned are passed over; their replacement is tested above.
      if (text.find(u'\uFFFD') != std::u16string::npos) continue;
      ASSERT_EQ(text.size(), 1u) << std::hex << lead << ' ' << trail;
      const std::optional<std::string> again = Utf16ToCp932(text);
      ASSERT_TRUE(again.has_value()) << std::hex << lead << ' ' << trail;
      // Compares characters, not bytes, since `again` may rightly differ from `bytes`.
      EXPECT_EQ(Cp932ToUtf16(*again), text) << std::hex << lead << ' ' << trail;
    }
  }
}

}  // namespace
}  // namespace tintfolio
