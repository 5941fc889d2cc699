#include "color/color_text.h"

#include <gtest/gtest.h>

namespace tintfolio {
namespace {

TEST(ColorTextTest, ReadsHexAndRgbForms) {
  struct Case {
    const char* name;
    const char* text;
    std::optional<TColor> color;
  };
  const Case cases[] = {
      {"hash and upper case", "#3060C0", MakeColor(0x30, 0x60, 0xC0)},
      {"hash and lower case", "#3060c0", MakeColor(0x30, 0x60, 0xC0)},
      {"bare hex", "FF8000", MakeColor(0xFF, 0x80, 0x00)},
      {"blanks and a line end around", "  #000000\n", MakeColor(0, 0, 0)},
      {"rgb with blanks", "rgb(48, 96, 192)", MakeColor(48, 96, 192)},
      {"rgb tight and in capitals", "RGB(255,0,7)", MakeColor(255, 0, 7)},
      {"rgb with blanks inside", "rgb( 1 ,2 , 3 )", MakeColor(1, 2, 3)},
      {"empty", "", std::nullopt},
      {"hash alone", "#", std::nullopt},
      {"three digits", "#FFF", std::nullopt},
      {"seven digits", "#3060C01", std::nullopt},
      {"not hex", "#30G0C0", std::nullopt},
      {"a sign inside hex", "#+F60C0", std::nullopt},
      {"bare hex with a blank inside", "30 0C0", std::nullopt},
      {"a word", "yellow", std::nullopt},
      {"rgb level above 255", "rgb(256, 0, 0)", std::nullopt},
      {"rgb negative level", "rgb(-1, 0, 0)", std::nullopt},
      {"rgb with two levels", "rgb(1, 2)", std::nullopt},
      {"rgb with four levels", "rgb(1, 2, 3, 4)", std::nullopt},
      {"rgb with a fraction", "rgb(1.5, 2, 3)", std::nullopt},
      {"rgb without its parenthesis", "rgb(1, 2, 3", std::nullopt},
      {"rgb with an empty level", "rgb(1, , 3)", std::nullopt},
      {"three colour lines, as the editor copies a set, give the first",
       "#102030\n#111111\n#222222\n", MakeColor(0x10, 0x20, 0x30)},
      {"colour lines with CR LF and a blank line", "rgb(1, 2, 3)\r\n\r\nFF8000",
       MakeColor(1, 2, 3)},
      {"a colour line and a word", "#000000\nyellow", std::nullopt},
      {"rgb across lines", "rgb(1,\n2, 3)", std::nullopt},
      {"a backspace for the parenthesis", "rgb\b0,255,0)", std::nullopt},
      {"rgb minus zero", "rgb(-0, 0, 0)", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ParseColorText(c.text), c.color);
  }
}

TEST(ColorTextTest, HexTextReadsBackAsTheSameColor) {
  for (const TColor color : {MakeColor(0, 0, 0), MakeColor(0x30, 0x60, 0xC0),
                             MakeColor(255, 255, 255), MakeColor(1, 254, 16)}) {
    SCOPED_TRACE(HexColorText(color));
    EXPECT_EQ(ParseColorText(HexColorText(color)), color);
  }
  EXPECT_EQ(HexColorText(MakeColor(0x30, 0x60, 0xC0)), "#3060C0");
}

}  // namespace
}  // namespace tintfolio
