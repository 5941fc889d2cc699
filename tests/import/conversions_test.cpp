// Colour models and text encodings of foreign palettes.
#include <gtest/gtest.h>

#include "import/color_models.h"
#include "import/color_set_name.h"
#include "import/unicode_text.h"

namespace tintfolio {

// Stands outside the unnamed namespace because GoogleTest finds PrintTo by the namespace of its
// argument. Converting to int prints a level as a number where a character type would print as a
// letter.
void PrintTo(const Rgb8& c, std::ostream* out) {
  *out << int{c.r} << ", " << int{c.g} << ", " << int{c.b};
}

namespace {

TEST(ColorModelsTest, ConvertsToSrgb) {
  struct Case {
    const char* name;
    Rgb8 got;
    Rgb8 expected;
  };
  // Half rounds up: 0.5 * 255 is 127.5 and gives 128, and half of 1/255 gives 1. Half black over
  // half yellow leaves 0.5 * 0.5 = 0.25 for blue, which is 63.75 and so 64. For Lab lightness 50,
  // Y is ((50 + 16) / 116) cubed, about 0.184, which the sRGB curve turns into 119. Values such as
  // 1e200 overflow a double when cubed, yet the result must still be a fixed colour.
  const Case cases[] = {
      {"units round half up", RgbFromUnits(0.5, 1.0 / 255 * 0.5, 1), {128, 1, 255}},
      {"units clamp", RgbFromUnits(-3, 7, 1e300), {0, 255, 255}},
      {"HSB hue 240", RgbFromHsb(240, 1, 1), {0, 0, 255}},
      {"HSB hue 360 is red", RgbFromHsb(360, 1, 1), {255, 0, 0}},
      {"CMYK no ink is white", RgbFromCmyk(0, 0, 0, 0), {255, 255, 255}},
      {"CMYK cyan", RgbFromCmyk(1, 0, 0, 0), {0, 255, 255}},
      {"CMYK half black over half yellow", RgbFromCmyk(0, 0, 0.5, 0.5), {128, 128, 64}},
      {"Lab white", RgbFromLab(100, 0, 0), {255, 255, 255}},
      {"Lab black", RgbFromLab(0, 0, 0), {0, 0, 0}},
      {"Lab middle grey", RgbFromLab(50, 0, 0), {119, 119, 119}},
      // sRGB red measured against D50: L 54.29, a 80.80, b 69.89.
      {"Lab sRGB red", RgbFromLab(54.29, 80.80, 69.89), {255, 0, 0}},
      {"Lab overflowing to infinities still gives a colour",
       RgbFromLab(50, 1e200, -1e200),
       {0, 0, 255}},
      {"XYZ of the D50 white", RgbFromXyz(0.96422, 1, 0.82521), {255, 255, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.got, c.expected);
  }
}

TEST(UnicodeTextTest, ConvertsAndReplacesWhatIsNoCharacter) {
  EXPECT_EQ(Utf16ToUtf8(u"a\u808C\U0001F600"), "a\xE8\x82\x8C\xF0\x9F\x98\x80");
  EXPECT_EQ(Utf16ToUtf8(std::u16string{u'a', char16_t{0xD800}, u'b'}),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(Utf16ToUtf8(std::u16string{char16_t{0xDC00}}), "\xEF\xBF\xBD");
  EXPECT_EQ(Utf8ToUtf16("a\xE8\x82\x8C\xF0\x9F\x98\x80"), u"a\u808C\U0001F600");
  struct Case {
    const char* name;
    std::string bytes;
    std::string valid;
  };
  // In these cases each rejected byte gets a replacement character of its own: the cut-off E8 82
  // gives two, the encoded surrogate three and the value beyond U+10FFFF four. A decoder that
  // replaced a whole bad sequence once would fail here.
  const Case cases[] = {
      {"valid text unchanged", "a\xE8\x82\x8C", "a\xE8\x82\x8C"},
      {"a stray continuation byte",
       "a\x80"
       "b",
       "a\xEF\xBF\xBD"
       "b"},
      {"a sequence cut short at the end", "a\xE8\x82", "a\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"an overlong slash", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"an encoded surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ValidUtf8(c.bytes), c.valid);
  }
}

TEST(ColorSetNameTest, KeepsWhatCodePage932AndTheLineCanHold) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string bytes;
    bool changed;
  };
  // Changed means that something was lost: a character became "?" or blanks at the end were
  // dropped. The full-width comma, bytes 81 43, does not set it. An emoji of four UTF-8 bytes
  // gives one "?", not one per byte or per UTF-16 unit.
  const Case cases[] = {
      {"ASCII", "Sky Blue 1", "Sky Blue 1", false},
      {"Japanese", "\xE8\x82\x8C\xE3\x81\xAE\xE5\xBD\xB1", "\x94\xA7\x82\xCC\x89\x65", false},
      {"empty", "", "", false},
      {"leading blanks kept", "  x", "  x", false},
      {"a character code page 932 lacks", "caf\xC3\xA9", "caf?", true},
      {"an astral character is one question mark",
       "a\xF0\x9F\x98\x80"
       "b",
       "a?b", true},
      {"a comma, which would end the name, becomes the full-width comma", "(255, 255, 255)",
       "(255\x81\x43 255\x81\x43 255)", false},
      {"a line break would end the line", "two\nlines\t!", "two?lines?!", true},
      {"blanks at the end, which the native file drops", "x  ", "x", true},
      {"Japanese next to what it lacks", "\xE8\x82\x8C\xC3\xA9", "\x94\xA7?", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ColorSetName name = ColorSetNameOf(c.utf8);
    EXPECT_EQ(name.bytes, c.bytes);
    EXPECT_EQ(name.changed, c.changed);
  }
}

TEST(ColorSetNameTest, CutsLongNamesToTheMostCharacters) {
  const std::string japanese = "\xE8\x82\x8C";  // two bytes in code page 932
  struct Case {
    const char* name;
    std::string utf8;
    // Length of the result in code page 932, where a character may take two bytes.
    std::size_t bytes;
    bool shortened;
  };
  // The limit counts characters: 1024 letters are 1024 bytes, while 1029 Japanese characters are
  // cut to 1024 and take 2048 bytes. The name of twenty million letters must be handled as well,
  // not only names just over the limit.
  const Case cases[] = {
      {"the most characters", std::string(kMaxNameCharacters, 'a'), 1024, false},
      {"one more", std::string(kMaxNameCharacters + 1, 'a'), 1024, true},
      {"twenty million", std::string(20'000'000, 'a'), 1024, true},
      {"characters, not bytes",
       [&] {
         std::string text;
         for (std::size_t i = 0; i < kMaxNameCharacters + 5; ++i) text += japanese;
         return text;
       }(),
       2048, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ColorSetName name = ColorSetNameOf(c.utf8);
    EXPECT_EQ(name.bytes.size(), c.bytes);
    EXPECT_EQ(name.shortened, c.shortened);
    // Cutting is reported by shortened alone, so a name that is merely too long does not count as
    // having replaced characters.
    EXPECT_FALSE(name.changed);
  }
}

}  // namespace
}  // namespace tintfolio
