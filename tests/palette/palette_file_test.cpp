#include "palette/palette_file.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "base/errors.h"
#include "tests/support/error_message.h"
#include "tests/support/temp_folder.h"
#include "tests/support/worked_examples.h"

namespace tintfolio {
namespace {

const std::string kRedSlotLine =
    "0x000000FF,0x00000080,0x00000040,0x3F000000,0x41200000,0x3F000000,0x3F400000,0xC1200000,"
    "0xBF000000,0x3F400000,0x00000000,0x00000000,";

// Lines joined with the given break after each.
std::string Lines(const std::vector<std::string>& lines, std::string_view lineBreak = "\r\n") {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + std::string(lineBreak);
  return bytes;
}

std::vector<std::string> HeaderWith(std::string background, std::string slot0) {
  return {std::move(background), std::move(slot0), kDefaultSlotLine, kDefaultSlotLine,
          kDefaultSlotLine,      kDefaultSlotLine, kDefaultSlotLine};
}

std::vector<std::string> DefaultHeader() { return HeaderWith("12632256", kDefaultSlotLine); }

std::vector<std::string> operator+(std::vector<std::string> lines,
                                   const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

TEST(PaletteFileTest, NewPaletteIsSevenLines) {
  const std::string expected = Lines(DefaultHeader());
  EXPECT_EQ(WritePaletteFile(PaletteFile{}), expected);
  EXPECT_EQ(ReadPaletteFile(expected), PaletteFile{});
}

TEST(PaletteFileTest, WritesBackgroundRedHighAndSlotsInOrder) {
  PaletteFile palette;
  palette.background = MakeColor(255, 0, 1);
  palette.schemeSlots[0].surfaceColor = MakeColor(255, 0, 0);
  palette.schemeSlots[0].shadowColor = MakeColor(128, 0, 0);
  palette.schemeSlots[0].shadeColor = MakeColor(64, 0, 0);
  palette.schemeSlots[0].params = {0.5f, 0.75f, 0.75f, 10.0f, -10.0f, 0, 0.5f, -0.5f, 0};
  palette.lines = {kExampleLine};
  EXPECT_EQ(WritePaletteFile(palette), Lines(HeaderWith("16711681", kRedSlotLine + kSlotName) +
                                             std::vector<std::string>{kExampleLine}));
}

TEST(PaletteFileTest, WritesListLinesTrimmedAndLeavesOutEmptyOnes) {
  PaletteFile palette;
  palette.lines = {"", "  \t ", " " + kExampleLine + " \t", "not a color set"};
  EXPECT_EQ(WritePaletteFile(palette),
            Lines(DefaultHeader() + std::vector<std::string>{kExampleLine, "not a color set"}));
}

TEST(PaletteFileTest, ReadsEveryKindOfLineEnd) {
  const std::vector<std::string> lines =
      DefaultHeader() + std::vector<std::string>{kExampleLine, "b"};
  PaletteFile expected;
  expected.lines = {kExampleLine, "b"};
  const std::string crlf = Lines(lines);
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"CR LF", crlf},
      {"LF", Lines(lines, "\n")},
      {"CR", Lines(lines, "\r")},
      {"no break after the last line", crlf.substr(0, crlf.size() - 2)},
      {"NUL ends the file", crlf + std::string("\0more\r\n", 7)},
      {"mixed", Lines(DefaultHeader(), "\n") + kExampleLine + "\r" + "b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadPaletteFile(c.bytes), expected);
  }
}

TEST(PaletteFileTest, FewerThanSevenLinesIsNoPalette) {
  std::vector<std::string> six = DefaultHeader();
  six.pop_back();
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty", ""},
      {"six lines", Lines(six)},
      {"six lines, the rest after a NUL", Lines(six) + std::string(1, '\0') + kDefaultSlotLine},
      {"NUL first", std::string(1, '\0') + Lines(DefaultHeader())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadPaletteFile(c.bytes), std::nullopt);
  }
}

TEST(PaletteFileTest, ReadsBackgroundByTheIntegerRuleOrWhite) {
  struct Case {
    const char* line;
    TColor background;
  };
  const Case cases[] = {
      {"16711680", MakeColor(255, 0, 0)},
      {"0xFF0000", MakeColor(255, 0, 0)},
      {"$0000FF", MakeColor(0, 0, 255)},
      {"  65280", MakeColor(0, 255, 0)},
      {"12632256", GreyColor(192)},
      {"16777216", GreyColor(0)},
      {"red", GreyColor(255)},
      {"", GreyColor(255)},
      {"255 ", GreyColor(255)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto palette = ReadPaletteFile(Lines(HeaderWith(c.line, kDefaultSlotLine)));
    ASSERT_TRUE(palette.has_value());
    EXPECT_EQ(palette->background, c.background);
  }
}

TEST(PaletteFileTest, ReadsSlotsAndIgnoresTheirNames) {
  const std::string numbers = kRedSlotLine.substr(0, kRedSlotLine.size() - 1);
  for (const std::string& slotLine :
       {kRedSlotLine + kSlotName, kRedSlotLine, numbers, kRedSlotLine + "anything,else"}) {
    SCOPED_TRACE(slotLine);
    const auto palette = ReadPaletteFile(Lines(HeaderWith("0", slotLine)));
    ASSERT_TRUE(palette.has_value());
    const SchemeSlot& slot = palette->schemeSlots[0];
    EXPECT_EQ(slot.surfaceColor, MakeColor(255, 0, 0));
    EXPECT_EQ(slot.shadowColor, MakeColor(128, 0, 0));
    EXPECT_EQ(slot.shadeColor, MakeColor(64, 0, 0));
    EXPECT_EQ(slot.params, (ToneParams{0.5f, 0.75f, 0.75f, 10.0f, -10.0f, 0, 0.5f, -0.5f, 0}));
    EXPECT_EQ(palette->schemeSlots[1], SchemeSlot{});
  }
}

TEST(PaletteFileTest, ListLinesAreTrimmedKeptUnparsedAndBlankOnesDropped) {
  const auto palette = ReadPaletteFile(
      Lines(DefaultHeader() + std::vector<std::string>{"", "   ", " \t" + kExampleLine + "  ",
                                                       "\x01", "  not a color set", "\x94\xA7 "}));
  ASSERT_TRUE(palette.has_value());
  EXPECT_EQ(palette->lines,
            (std::vector<std::string>{kExampleLine, "not a color set", "\x94\xA7"}));
}

TEST(PaletteFileTest, BadSlotLineFailsTheWholeRead) {
  std::vector<std::string> lines = DefaultHeader() + std::vector<std::string>{kExampleLine};
  lines[4] = "0x00808080,0x00A0A0A0,oops";
  EXPECT_EQ(MessageOf<ConversionError>([&] { ReadPaletteFile(Lines(lines)); }),
            "'oops' は整数ではありません");
}

TEST(PaletteFileTest, BlankSlotLineIsABadSlotLine) {
  std::vector<std::string> lines = DefaultHeader();
  lines[6] = "";
  EXPECT_THROW(ReadPaletteFile(Lines(lines)), ConversionError);
}

TEST(PaletteFileTest, RandomPalettesSurviveAWriteAndARead) {
  std::mt19937 random(7);
  std::uniform_int_distribution<std::uint32_t> word;
  std::uniform_int_distribution<int> printable(0x21, 0xFF);
  for (int round = 0; round < 200; ++round) {
    PaletteFile palette;
    palette.background = word(random) & 0xFFFFFF;
    for (SchemeSlot& slot : palette.schemeSlots) {
      slot.surfaceColor = word(random);
      slot.shadowColor = word(random);
      slot.shadeColor = word(random);
      // Any pattern but NaN, which no comparison finds equal to itself.
      slot.params.surfaceHue = std::bit_cast<float>(word(random) & 0x7F7FFFFF);
      slot.params.shadeSatOffset = std::bit_cast<float>((word(random) & 0x7F7FFFFF) | 0x80000000);
    }
    for (int line = round % 5; line > 0; --line) {
      std::string item(static_cast<std::size_t>(1 + round % 30), 'x');
      for (char& c : item) c = static_cast<char>(printable(random));
      palette.lines.push_back(item);
    }
    const std::string bytes = WritePaletteFile(palette);
    ASSERT_EQ(ReadPaletteFile(bytes), palette) << bytes;
  }
}

TEST(PaletteFileTest, OpensAFileOrNamesWhyNot) {
  const TempFolder folder;
  WriteFileForTest(folder / "p.tfp", Lines(DefaultHeader()));
  EXPECT_EQ(OpenPaletteFile(folder / "p.tfp"), PaletteFile{});
  EXPECT_EQ(
      MessageOf<CannotOpenError>([&] { OpenPaletteFile(folder / "none.tfp"); }),
      "ファイル " + (folder / "none.tfp").string() + " は開けません。 No such file or directory ");
}

}  // namespace
}  // namespace tintfolio
