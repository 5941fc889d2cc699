// The readers of the plain-text formats without names of their own: Painter colour sets, hex
// lists and JASC palettes.
#include <gtest/gtest.h>

#include "base/errors.h"
#include "import/colors_reader.h"
#include "import/gpl_reader.h"
#include "import/hex_reader.h"
#include "import/jasc_pal_reader.h"
#include "import/text_lines.h"
#include "tests/import/swatch_printing.h"
#include "tests/support/error_message.h"
#include "tests/support/worked_examples.h"

namespace tintfolio {
namespace {

using Swatches = std::vector<ImportedSwatch>;

struct ReadCase {
  const char* name;
  SwatchReader reader;
  std::string bytes;
  Swatches expected;
};

struct DamagedCase {
  const char* name;
  SwatchReader reader;
  std::string bytes;
  std::string message;
};

TEST(TextReadersTest, ReadColorsAndNames) {
  const ReadCase cases[] = {
      {".colors as Tintfolio exports it",
       &ReadColorsFile,
       ExampleColorsFile(),
       {{"a:A", 255, 128, 0}, {"a:B", 128, 64, 0}, {"a:C", 64, 32, 0}}},
      {".colors with a code page 932 name, an empty name and LF ends",
       &ReadColorsFile,
       "ROWS 1\nCOLS 2\nR: 200, G:150, B:120 HV:0.00, SV:0.00, VV:0.00 \x94\xA7:A\n"
       "R: 001, G:002, B:003 HV:0.00, SV:0.00, VV:0.00 \n",
       {{"\xE8\x82\x8C:A", 200, 150, 120}, {"", 1, 2, 3}}},
      {".colors with blanks after the colons, without the HV part, a name keeping its blanks",
       &ReadColorsFile,
       "R: 10, G: 20, B: 30  two  words\r\nR:1,G:2,B:3\r\n",
       {{" two  words", 10, 20, 30}, {"", 1, 2, 3}}},
      {".hex with a UTF-8 byte-order mark",
       &ReadHexFile,
       "\xEF\xBB\xBF"
       "ff8000\n",
       {{"", 255, 128, 0}}},
      {".pal with a UTF-8 byte-order mark",
       &ReadJascPalFile,
       "\xEF\xBB\xBFJASC-PAL\n0100\n1\n1 2 3\n",
       {{"", 1, 2, 3}}},
      {".hex with and without #, blank lines, either case",
       &ReadHexFile,
       "ff8000\r\n#804000\n\n  402000  \nAbCdEf",
       {{"", 255, 128, 0}, {"", 128, 64, 0}, {"", 64, 32, 0}, {"", 0xAB, 0xCD, 0xEF}}},
      {".pal with an alpha column and blank lines after the last colour",
       &ReadJascPalFile,
       "JASC-PAL\r\n0100\r\n3\r\n255 128 0\r\n128 64 0 255\r\n64\t32 0\r\n\r\n \r\n",
       {{"", 255, 128, 0}, {"", 128, 64, 0}, {"", 64, 32, 0}}},
      {".pal without colours", &ReadJascPalFile, "JASC-PAL\n0100\n0\n", {}},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    const SwatchList list = c.reader(c.bytes, "in");
    EXPECT_EQ(list.swatches, c.expected);
    EXPECT_TRUE(list.notes.empty());
  }
}

TEST(TextReadersTest, DamagedFilesNameTheLine) {
  const DamagedCase cases[] = {
      {".colors with letters for a level", &ReadColorsFile,
       "ROWS 1\r\nCOLS 1\r\nR: 2x5, G:128, B:000 HV:0.00, SV:0.00, VV:0.00 a\r\n",
       "ファイル in を読み込めません (3 行目): 色の値が 0 から 255 の整数ではありません: "
       "'2x5'。"},
      {".colors with a level above 255", &ReadColorsFile, "R: 256, G:128, B:000 a\r\n",
       "ファイル in を読み込めません (1 行目): 色の値が 0 から 255 の整数ではありません: "
       "'256'。"},
      {".colors without blue", &ReadColorsFile, "R: 255, G:128\r\n",
       "ファイル in を読み込めません (1 行目): \",\" がありません。"},
      {".colors with a name glued to the levels", &ReadColorsFile, "R: 1, G:2, B:3,x\r\n",
       "ファイル in を読み込めません (1 行目): 色の値のあとに空白がありません。"},
      {".colors with a line of another kind", &ReadColorsFile, "ROWS 1\r\nhello\r\n",
       "ファイル in を読み込めません (2 行目): Painter カラー設定の行ではありません: "
       "'hello'。"},
      {".hex with a short colour", &ReadHexFile, "ff8000\nff80\n",
       "ファイル in を読み込めません (2 行目): RRGGBB の形の 16 進数ではありません: 'ff80'。"},
      {".hex with a letter beyond F", &ReadHexFile, "ff800g\n",
       "ファイル in を読み込めません (1 行目): RRGGBB の形の 16 進数ではありません: "
       "'ff800g'。"},
      {".pal without its signature", &ReadJascPalFile, "RIFF....PAL data",
       "ファイル in を読み込めません (1 行目): JASC パレットではありません (1 行目が "
       "\"JASC-PAL\" ではありません)。"},
      {".pal of another version", &ReadJascPalFile, "JASC-PAL\n0200\n",
       "ファイル in を読み込めません (2 行目): JASC パレットの版数 \"0100\" がありません。"},
      {".pal with a count that is no number", &ReadJascPalFile, "JASC-PAL\n0100\nmany\n",
       "ファイル in を読み込めません (3 行目): 色の数が 0 から 65536 の整数ではありません: "
       "'many'。"},
      {".pal with fewer colours than counted", &ReadJascPalFile,
       "JASC-PAL\n0100\n3\n1 2 3\n4 5 6\n",
       "ファイル in を読み込めません (6 行目): 色が 3 個あるはずですが 2 個しかありません。"},
      {".pal with a colour of two values", &ReadJascPalFile, "JASC-PAL\n0100\n1\n1 2\n",
       "ファイル in を読み込めません (4 行目): 色の行は 3 つの値でなければなりません: '1 "
       "2'。"},
  };
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MessageOf<DamagedFileError>([&] { c.reader(c.bytes, "in"); }), c.message);
  }
}

TEST(TextReadersTest, LinesAfterTheLastColorOfAJascPaletteAreNoted) {
  const SwatchList list = ReadJascPalFile("JASC-PAL\n0100\n1\n1 2 3\n9 9 9\n\n8 8 8\n", "in");
  EXPECT_EQ(list.swatches, (Swatches{{"", 1, 2, 3}}));
  EXPECT_EQ(list.notes,
            (std::vector<ImportNote>{{ImportNote::Kind::kLeftOutLines, "最後の色のあと", 2}}));
}

// A file of many lines costs no memory per line, but a line longer than any palette's is refused
// at once, and so is a file that passes the most colours an import takes.
TEST(TextReadersTest, LinesTooLongAndTooManyColorsAreRefused) {
  const std::string longLine(kMaxLineBytes + 1, '1');
  std::string manyHex;
  std::string manyGpl = "GIMP Palette\n";
  for (std::size_t i = 0; i <= kMaxImportColors; ++i) {
    manyHex += "000000\n";
    manyGpl += "0 0 0\n";
  }
  const std::string tooMany =
      "ファイル in を読み込めません: 色が 100000 個を超えています (一度に"
      "読み込めるのは 100000 個までです)。";
  const DamagedCase cases[] = {
      {".gpl with a long name", &ReadGplFile, "GIMP Palette\n1 2 3 " + longLine,
       "ファイル in を読み込めません (2 行目): 行が 65536 バイトを超えています。"},
      {".hex of one long line", &ReadHexFile, "\n" + longLine + "\n",
       "ファイル in を読み込めません (2 行目): 行が 65536 バイトを超えています。"},
      {".pal of one long line", &ReadJascPalFile, "JASC-PAL\n0100\n1\n" + longLine,
       "ファイル in を読み込めません (4 行目): 行が 65536 バイトを超えています。"},
      {".colors of one long line", &ReadColorsFile, longLine,
       "ファイル in を読み込めません (1 行目): 行が 65536 バイトを超えています。"},
      {".hex of too many colors", &ReadHexFile, manyHex, tooMany},
      {".gpl of too many colors", &ReadGplFile, manyGpl, tooMany},
  };
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MessageOf<DamagedFileError>([&] { c.reader(c.bytes, "in"); }), c.message);
  }
  const std::string atTheLimit(kMaxLineBytes, '1');
  EXPECT_EQ(MessageOf<DamagedFileError>([&] { ReadHexFile(atTheLimit, "in"); }),
            "ファイル in を読み込めません (1 行目): RRGGBB の形の 16 進数ではありません: '" +
                std::string(40, '1') + "…'。");
}

}  // namespace
}  // namespace tintfolio
