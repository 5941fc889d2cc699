#include "palette/palette_file.h"

#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <random>

#include "base/errors.h"
#include "palette/color_set_line.h"
#include "tests/support/error_message.h"
#include "tests/support/scoped_message_language.h"
#include "tests/support/system_reason.h"
#include "tests/support/temp_folder.h"
#include "tests/support/worked_examples.h"

namespace tintfolio {
namespace {

// Floats stand as the hex of their IEEE bits: 0x3F000000 is 0.5, 0x41200000 is 10 and 0xC1200000
// is -10. The line runs in triples (0.5, 10, 0.5, then 0.75, -10, -0.5, then 0.75, 0, 0), while
// the ToneParams initializers below group the same nine numbers by kind. The trailing comma lets a
// test append a slot name.
const std::string kRedSlotLine =
    "0x000000FF,0x00000080,0x00000040,0x3F000000,0x41200000,0x3F000000,0x3F400000,0xC1200000,"
    "0xBF000000,0x3F400000,0x00000000,0x00000000,";

// Lines joined with the given break after each.
std::string Lines(const std::vector<std::string>& lines, std::string_view lineBreak = "\r\n") {
  std::string bytes;
  // The last line gets its break too, so a test that wants an unterminated last line has to cut
  // the final two bytes of the CR LF form.
  for (const std::string& line : lines) bytes += line + std::string(lineBreak);
  return bytes;
}

std::vector<std::string> HeaderWith(std::string background, std::string slot0) {
  // One background, the slot under test and five default slots make up the seven lines a palette
  // needs at least.
  return {std::move(background), std::move(slot0), kDefaultSlotLine, kDefaultSlotLine,
          kDefaultSlotLine,      kDefaultSlotLine, kDefaultSlotLine};
}

std::vector<std::string> DefaultHeader() { return HeaderWith("12632256", kDefaultSlotLine); }

// Takes the left list by value, so the caller's own list stays as it was. Both operands must
// already be vectors, which is why the tests spell out the type of their braced lists.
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
  // The background is written in decimal with red in the high byte: 255 * 65536 + 1 = 16711681.
  // Slot colors have red in the low byte, so full red is 0x000000FF there.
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
  // The first two trim down to nothing and must leave no blank line behind. The last shows that
  // the writer does not ask whether a line parses as a color set.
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
  // All these byte forms must give the same palette. Cutting two bytes takes off exactly the last
  // CR LF, and NUL bytes with nothing else after them count as the end of the file.
  const Case cases[] = {
      {"CR LF", crlf},
      {"LF", Lines(lines, "\n")},
      {"CR", Lines(lines, "\r")},
      {"no break after the last line", crlf.substr(0, crlf.size() - 2)},
      {"NUL padding ends the file", crlf + std::string(5, '\0')},
      {"NUL padding after a line without a break", crlf.substr(0, crlf.size() - 2) + '\0'},
      {"mixed", Lines(DefaultHeader(), "\n") + kExampleLine + "\r" + "b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadPaletteFile(c.bytes), expected);
  }
}

// Each of these would lose part of the file, or make a palette of what is none.
TEST(PaletteFileTest, RefusesWhatIsNoPaletteNamingTheLine) {
  std::vector<std::string> six = DefaultHeader();
  six.pop_back();
  std::vector<std::string> badSlot = DefaultHeader() + std::vector<std::string>{kExampleLine};
  badSlot[4] = "0x00808080,0x00A0A0A0,oops";
  std::vector<std::string> blankSlot = DefaultHeader();
  blankSlot[6] = "";
  std::vector<std::string> nanSlot = DefaultHeader();
  // 0x3F800000 is 1.0 and 0x7FC00000 a quiet NaN, both ten characters long. The first 1.0 of the
  // default slot is its sixth field, the one the message names.
  nanSlot[2].replace(nanSlot[2].find("0x3F800000"), 10, "0x7FC00000");
  const std::string sevenAndAName = Lines(DefaultHeader()) + "0x1,2,3";
  struct Case {
    const char* name;
    std::string bytes;
    std::string reason;
  };
  // A NUL followed by other bytes is an error, unlike NUL padding, and it is reported before a
  // shortage of lines: "1\r\0x" has two lines, yet the message is about the NUL. Blank lines count
  // towards the seven, so the text with a title has three. Strings with an inner NUL need the
  // explicit length, since a plain literal would stop at it.
  const Case cases[] = {
      {"empty", "", "7 行以上が必要ですが、0 行しかありません。"},
      {"nothing but NUL bytes", std::string(4096, '\0'),
       "7 行以上が必要ですが、0 行しかありません。"},
      {"six lines", Lines(six), "7 行以上が必要ですが、6 行しかありません。"},
      {"a text of other lines", "# Title\n\nSome words.\n",
       "7 行以上が必要ですが、3 行しかありません。"},
      {"NUL first", std::string(1, '\0') + Lines(DefaultHeader()),
       "1 行目に NUL バイトがあります。"},
      {"six lines, the rest after a NUL", Lines(six) + std::string(1, '\0') + kDefaultSlotLine,
       "7 行目に NUL バイトがあります。"},
      {"NUL in a name", sevenAndAName + std::string("\0b\r\n", 4) + kExampleLine,
       "8 行目に NUL バイトがあります。"},
      {"NUL after a lone CR", std::string("1\r\0x", 4), "2 行目に NUL バイトがあります。"},
      {"slot line with a bad number", Lines(badSlot),
       "5 行目の 3 番目の項目: 'oops' は整数ではありません"},
      {"blank slot line", Lines(blankSlot), "7 行目の 1 番目の項目: '' は整数ではありません"},
      {"slot line with a NaN", Lines(nanSlot),
       "3 行目の 6 番目の項目: '0x7FC00000' は有限の数ではありません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same bytes are read without and with a source name: the opening words change, the reason
    // must not.
    EXPECT_EQ(MessageOf<NotPaletteError>([&] { ReadPaletteFile(c.bytes); }),
              "パレットではありません。" + c.reason);
    EXPECT_EQ(MessageOf<NotPaletteError>([&] { ReadPaletteFile(c.bytes, "/x/p.tfp"); }),
              "ファイル \"/x/p.tfp\" はパレットではありません。" + c.reason);
  }
}

TEST(PaletteFileTest, SaysWhatIsNoPaletteInEnglish) {
  const ScopedMessageLanguage english(MessageLanguage::kEnglish);
  std::string badSlot = Lines(DefaultHeader());
  badSlot.replace(badSlot.find("0x00A0A0A0"), 10, "0x00A0A0AG");
  struct Case {
    const char* name;
    std::string bytes;
    std::string source;
    std::string message;
  };
  const Case cases[] = {
      {"too short", "12632256\r\n", "/p/short.tfp",
       "The file \"/p/short.tfp\" is not a palette: it needs at least 7 lines but has only 1."},
      {"a bad slot line", badSlot, "/p/bad.tfp",
       "The file \"/p/bad.tfp\" is not a palette: line 2, field 2: '0x00A0A0AG' is not an "
       "integer"},
      {"a NUL byte", Lines(DefaultHeader()) + std::string("a\0b", 3), "/p/nul.tfp",
       "The file \"/p/nul.tfp\" is not a palette: line 8 holds a NUL byte."},
      {"no file named", "12632256\r\n", "",
       "Not a palette: it needs at least 7 lines but has only 1."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MessageOf<NotPaletteError>([&] { ReadPaletteFile(c.bytes, c.source); }), c.message);
  }
}

TEST(PaletteFileTest, ReadsBackgroundByTheIntegerRuleOrWhite) {
  struct Case {
    const char* line;
    TColor background;
  };
  // Unlike a bad slot, an unreadable background does not refuse the file but gives white. Leading
  // spaces are allowed and trailing ones are not, so "255 " is white too. Just the low 24 bits
  // count: 16777216 is 0x1000000 and gives black.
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
    EXPECT_EQ(ReadPaletteFile(Lines(HeaderWith(c.line, kDefaultSlotLine))).background,
              c.background);
  }
}

TEST(PaletteFileTest, ReadsSlotsAndIgnoresTheirNames) {
  // Without the trailing comma the line ends right after its twelfth number, which must read the
  // same as an empty name.
  const std::string numbers = kRedSlotLine.substr(0, kRedSlotLine.size() - 1);
  for (const std::string& slotLine :
       {kRedSlotLine + kSlotName, kRedSlotLine, numbers, kRedSlotLine + "anything,else"}) {
    SCOPED_TRACE(slotLine);
    const PaletteFile palette = ReadPaletteFile(Lines(HeaderWith("0", slotLine)));
    const SchemeSlot& slot = palette.schemeSlots[0];
    EXPECT_EQ(slot.surfaceColor, MakeColor(255, 0, 0));
    EXPECT_EQ(slot.shadowColor, MakeColor(128, 0, 0));
    EXPECT_EQ(slot.shadeColor, MakeColor(64, 0, 0));
    EXPECT_EQ(slot.params, (ToneParams{0.5f, 0.75f, 0.75f, 10.0f, -10.0f, 0, 0.5f, -0.5f, 0}));
    EXPECT_EQ(palette.schemeSlots[1], SchemeSlot{});
  }
}

TEST(PaletteFileTest, ListLinesAreTrimmedKeptUnparsedAndBlankOnesDropped) {
  const std::string bytes =
      Lines(DefaultHeader() + std::vector<std::string>{"", "   ", " \t" + kExampleLine + "  ",
                                                       "\x01", "  not a color set", "\x94\xA7 "});
  EXPECT_EQ(ReadPaletteFile(bytes).lines,
            (std::vector<std::string>{kExampleLine, "not a color set", "\x94\xA7"}));
  EXPECT_EQ(ListLineNumbers(bytes), (std::vector<std::size_t>{10, 12, 13}));
}

TEST(PaletteFileTest, ListLineNumbersCountEveryKindOfLineEnd) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::size_t> numbers;
  };
  const Case cases[] = {
      {"no list", Lines(DefaultHeader()), {}},
      {"LF and CR", Lines(DefaultHeader(), "\n") + "a\r\rb\n\n", {8, 10}},
      {"CR LF counts once", Lines(DefaultHeader()) + "\r\na\r\n", {9}},
      {"NUL padding", Lines(DefaultHeader()) + "a" + std::string(3, '\0'), {8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ListLineNumbers(c.bytes), c.numbers);
    // Both functions must agree on which lines are dropped, or the numbers would no longer pair up
    // with the lines by index.
    EXPECT_EQ(ReadPaletteFile(c.bytes).lines.size(), c.numbers.size());
  }
}

TEST(PaletteFileTest, RandomPalettesSurviveAWriteAndARead) {
  // The fixed seed makes a failing round come back on the next run.
  std::mt19937 random(7);
  std::uniform_int_distribution<std::uint32_t> word;
  std::uniform_int_distribution<int> printable(0x21, 0xFF);
  for (int round = 0; round < 200; ++round) {
    PaletteFile palette;
    // The reader keeps 24 bits of the background, so a higher bit would be lost and the comparison
    // would fail. The slot colors below keep their full 32 bits.
    palette.background = word(random) & 0xFFFFFF;
    for (SchemeSlot& slot : palette.schemeSlots) {
      slot.surfaceColor = word(random);
      slot.shadowColor = word(random);
      slot.shadeColor = word(random);
      // Any pattern but NaN, which no comparison finds equal to itself.
      slot.params.surfaceHue = std::bit_cast<float>(word(random) & 0x7F7FFFFF);
      // The mask clears the sign and the lowest exponent bit, so the exponent cannot be all ones
      // and infinities are kept out along with NaN. Setting the top bit then covers the negative
      // half.
      slot.params.shadeSatOffset = std::bit_cast<float>((word(random) & 0x7F7FFFFF) | 0x80000000);
    }
    for (int line = round % 5; line > 0; --line) {
      std::string item(static_cast<std::size_t>(1 + round % 30), 'x');
      // No space or control character below 0x21 is drawn, because trimming would take it off the
      // ends of the item and the palettes would differ.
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
  WriteFileForTest(folder / "short.tfp", "12632256\r\n");
  EXPECT_EQ(OpenPaletteFile(folder / "p.tfp"), PaletteFile{});
  // none.tfp was not created, so the system reports ENOENT. A file that cannot be opened and one
  // that opens but is too short must give different error types.
  EXPECT_EQ(MessageOf<CannotOpenError>([&] { OpenPaletteFile(folder / "none.tfp"); }),
            "ファイル " + (folder / "none.tfp").string() + " は開けません。 " +
                JapaneseReason(ENOENT, "そのようなファイルやディレクトリはありません") + " ");
  EXPECT_EQ(MessageOf<NotPaletteError>([&] { OpenPaletteFile(folder / "short.tfp"); }),
            "ファイル \"" + (folder / "short.tfp").string() +
                "\" はパレットではありません。7 行以上が必要ですが、1 行しかありません。");
}

}  // namespace
}  // namespace tintfolio

namespace tintfolio {
namespace {

// A palette whose slots and sets match all three lightness models, empty names among them.
TEST(PaletteFileTest, LightnessModelsSurviveAWriteAndAReadByteForByte) {
  PaletteFile palette;
  palette.schemeSlots[1].lightness = LightnessModel::kOkLab;
  palette.schemeSlots[4].lightness = LightnessModel::kCieLab;
  const LightnessModel models[] = {LightnessModel::kClassic, LightnessModel::kOkLab,
                                   LightnessModel::kCieLab};
  // Six sets pair each of the three models with both a name and an empty name: i = 0 and 3 are
  // classic, named and unnamed, 1 and 4 OkLab, 2 and 5 CieLab.
  for (int i = 0; i < 6; ++i) {
    ColorSet set{MakeColor(i, 2 * i, 3 * i), 4, 5, {}, i % 2 == 0 ? "set" : "", models[i % 3]};
    set.params.surfaceHue = 30.0f * i;
    palette.lines.push_back(FormatColorSet(set));
  }
  const std::string bytes = WritePaletteFile(palette);
  const PaletteFile read = ReadPaletteFile(bytes);
  EXPECT_EQ(read, palette);
  // Writing again compares the bytes themselves, which would show a difference that the equality
  // of two palettes passes over.
  EXPECT_EQ(WritePaletteFile(read), bytes);
  EXPECT_EQ(read.schemeSlots[1].lightness, LightnessModel::kOkLab);
  for (std::size_t i = 0; i < read.lines.size(); ++i) {
    // The palette holds its list as plain text, so the model of a set shows up only after parsing
    // the line.
    EXPECT_EQ(ParseColorSet(read.lines[i]).lightness, models[i % 3]) << i;
  }
}

}  // namespace
}  // namespace tintfolio
