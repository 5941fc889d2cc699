/*
 * Checks the reader of GIMP palettes, which turns the bytes of a file into swatches or throws a
 * DamagedFileError that names the line. Most cases pass the text directly, and the second argument
 * is just the file name shown in messages. Two sample palettes from the test data then check whole
 * files.
 */
#include "import/gpl_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/errors.h"
#include "tests/import/swatch_printing.h"
#include "tests/support/error_message.h"
#include "tests/support/temp_folder.h"

namespace tintfolio {
namespace {

using Swatches = std::vector<ImportedSwatch>;

TEST(GplReaderTest, ReadsColorsAndNames) {
  struct Case {
    const char* name;
    std::string bytes;
    Swatches expected;
  };
  // Where a tab is among the blanks after the levels, the name starts behind the last such tab, so
  // "\t  dark " gives "  dark" with its leading blanks and "\t \t\tgrey" gives "grey". Without a
  // tab all the blanks are skipped. With the RGBA header the fourth number is read and dropped;
  // otherwise 128 would begin the name "half red".
  const Case cases[] = {
      {"as Tintfolio exports it",
       "GIMP Palette\nName: skin\nColumns: 3\n#\n255 128   0\ta:A\n128  64   0\ta:B\n 64  32   "
       "0\ta:C\n",
       {{"a:A", 255, 128, 0}, {"a:B", 128, 64, 0}, {"a:C", 64, 32, 0}}},
      {"CR LF, blanks of any kind, a name with inner blanks and no last line end",
       "GIMP Palette\r\nName: x\r\n\t1  2\t3   Dark  red \r\n4 5 6",
       {{"Dark  red", 1, 2, 3}, {"", 4, 5, 6}}},
      {"comments and blank lines between the colours, no Columns line",
       "GIMP Palette\nName: x\n#\n# about\n\n10 20 30 one\n   \n# more\n40 50 60 two\n",
       {{"one", 10, 20, 30}, {"two", 40, 50, 60}}},
      {"blanks after the tab belong to the name, blanks at its end do not",
       "GIMP Palette\n1 2 3\t  dark \n4 5 6 \t\tlight\n7 8 9\t \t\tgrey\n",
       {{"  dark", 1, 2, 3}, {"light", 4, 5, 6}, {"grey", 7, 8, 9}}},
      {"an alpha column announced by the header",
       "GIMP Palette\nChannels: RGBA\n#\n255 0 0 128 half red\n0 0 255 255\tblue\n",
       {{"half red", 255, 0, 0}, {"blue", 0, 0, 255}}},
      {"UTF-8 names and a byte-order mark",
       "\xEF\xBB\xBFGIMP Palette\nName: x\n200 150 120\t\xE8\x82\x8C\n",
       {{"\xE8\x82\x8C", 200, 150, 120}}},
      {"a name that is not UTF-8 gets replacement characters",
       "GIMP Palette\n1 2 3 a\xFF"
       "b\n",
       {{"a\xEF\xBF\xBD"
         "b",
         1, 2, 3}}},
      {"no colours", "GIMP Palette\nName: empty\nColumns: 0\n#\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SwatchList list = ReadGplFile(c.bytes, "in.gpl");
    EXPECT_EQ(list.swatches, c.expected);
    // Neither the dropped alpha nor a replaced byte in a name leaves a note.
    EXPECT_TRUE(list.notes.empty());
  }
}

TEST(GplReaderTest, DamagedFilesNameTheLine) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string message;
  };
  const Case cases[] = {
      {"letters for numbers", "GIMP Palette\nName: x\n#\n1 2 3 ok\nab 2 3 bad\n",
       "ファイル in.gpl を読み込めません (5 行目): 色の値が 0 から 255 の整数ではありません: "
       "'ab'。"},
      {"a level above 255", "GIMP Palette\n1 256 3\n",
       "ファイル in.gpl を読み込めません (2 行目): 色の値が 0 から 255 の整数ではありません: "
       "'256'。"},
      {"a negative level", "GIMP Palette\n1 -2 3\n",
       "ファイル in.gpl を読み込めません (2 行目): 色の値が 0 から 255 の整数ではありません: "
       "'-2'。"},
      {"a level missing", "GIMP Palette\n\n1 2\n",
       "ファイル in.gpl を読み込めません (3 行目): 色の値が 0 から 255 の整数ではありません: "
       "''。"},
      {"alpha announced but missing", "GIMP Palette\nChannels: RGBA\n1 2 3\n",
       "ファイル in.gpl を読み込めません (3 行目): 色の値が 0 から 255 の整数ではありません: "
       "''。"},
      {"channels it cannot hold", "GIMP Palette\nChannels: CMYK\n",
       "ファイル in.gpl を読み込めません (2 行目): チャンネルは RGB か RGBA でなければなりません: "
       "'CMYK'。"},
      {"no signature", "Name: x\n1 2 3\n",
       "ファイル in.gpl を読み込めません (1 行目): GIMP パレットではありません (1 行目が \"GIMP "
       "Palette\" ではありません)。"},
      {"empty file", "",
       "ファイル in.gpl を読み込めません (1 行目): GIMP パレットではありません (1 行目が \"GIMP "
       "Palette\" ではありません)。"},
      {"a long line of binary is cut in the message",
       "GIMP Palette\n" + std::string(100, 'x') + "\n",
       "ファイル in.gpl を読み込めません (2 行目): 色の値が 0 から 255 の整数ではありません: '" +
           std::string(40, 'x') + "…'。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Compares the whole message, in Japanese because the test sets no other language.
    EXPECT_EQ(MessageOf<DamagedFileError>([&] { ReadGplFile(c.bytes, "in.gpl"); }), c.message);
  }
}

// Palettes in the layouts GIMP ships: a header with Columns, right-aligned levels and tab-separated
// names; and an older one with comments among the colours and unnamed colours.
TEST(GplReaderTest, ReadsPalettesLaidOutAsGimpShipsThem) {
  // TINTFOLIO_TEST_DATA has to be a string literal, since it is joined to the file name by
  // standing next to it.
  const SwatchList tango =
      ReadGplFile(ReadFileForTest(TINTFOLIO_TEST_DATA "/tango.gpl"), "tango.gpl");
  // Guards the calls to front() and back() and the index 5 below.
  ASSERT_EQ(tango.swatches.size(), 27u);
  EXPECT_EQ(tango.swatches.front(), (ImportedSwatch{"Butter 1", 252, 233, 79}));
  EXPECT_EQ(tango.swatches[5], (ImportedSwatch{"Chameleon 3", 78, 154, 6}));
  EXPECT_EQ(tango.swatches.back(), (ImportedSwatch{"Aluminium 6", 46, 52, 54}));

  const SwatchList greys =
      ReadGplFile(ReadFileForTest(TINTFOLIO_TEST_DATA "/shades_of_grey.gpl"), "grey.gpl");
  // Colours without a name keep an empty one here. The name made from the colour, such as #804000,
  // is given later, when swatches become colour sets.
  EXPECT_EQ(
      greys.swatches,
      (Swatches{
          {"grey0", 0, 0, 0}, {"", 64, 64, 64}, {"grey50", 128, 128, 128}, {"", 255, 255, 255}}));
}

}  // namespace
}  // namespace tintfolio
