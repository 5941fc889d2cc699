#include "import/aco_reader.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "tests/import/swatch_printing.h"
#include "tests/support/error_message.h"
#include "tests/support/hex.h"
#include "tests/support/worked_examples.h"

namespace tintfolio {
namespace {

using Swatches = std::vector<ImportedSwatch>;
using Notes = std::vector<ImportNote>;
constexpr auto kConverted = ImportNote::Kind::kConverted;
constexpr auto kSkipped = ImportNote::Kind::kSkipped;

TEST(AcoReaderTest, ReadsEitherSection) {
  struct Case {
    const char* name;
    std::string bytes;
    Swatches swatches;
    Notes notes;
  };
  const std::string example = ExampleAcoFile();
  const Case cases[] = {
      {"as Tintfolio exports it: the named version 2 section",
       example,
       {{"a:A", 255, 128, 0}, {"a:B", 128, 64, 0}, {"a:C", 64, 32, 0}},
       {}},
      {"a version 1 section alone",
       example.substr(0, 4 + 3 * 10),
       {{"", 255, 128, 0}, {"", 128, 64, 0}, {"", 64, 32, 0}},
       {}},
      {"a version 2 section alone",
       example.substr(4 + 3 * 10),
       {{"a:A", 255, 128, 0}, {"a:B", 128, 64, 0}, {"a:C", 64, 32, 0}},
       {}},
      {"bytes after version 1 that are no version 2 section",
       example.substr(0, 4 + 3 * 10) + Hex("00 05 00 00"),
       {{"", 255, 128, 0}, {"", 128, 64, 0}, {"", 64, 32, 0}},
       {}},
      {"HSB and grey taken exactly",
       Hex("00 01 00 04"
           "00 01 55 55 FF FF FF FF 00 00"    // hue 120, full saturation and brightness
           "00 01 00 00 00 00 80 80 00 00"    // no saturation: grey of brightness 0x80
           "00 08 00 00 00 00 00 00 00 00"    // no black ink
           "00 08 27 10 00 00 00 00 00 00"),  // 100 % black ink
       {{"", 0, 255, 0}, {"", 128, 128, 128}, {"", 255, 255, 255}, {"", 0, 0, 0}},
       {}},
      {"CMYK, wide CMYK and Lab converted and noted",
       Hex("00 01 00 04"
           "00 02 FF FF 00 00 00 00 FF FF"    // full magenta and yellow, no black: red
           "00 09 00 00 00 00 00 00 13 88"    // 50 % black ink
           "00 07 27 10 00 00 00 00 00 00"    // L 100: white
           "00 07 00 00 00 00 00 00 00 00"),  // L 0: black
       {{"", 255, 0, 0}, {"", 128, 128, 128}, {"", 255, 255, 255}, {"", 0, 0, 0}},
       {{kConverted, "CMYK", 2}, {kConverted, "Lab", 2}}},
      {"spot colour books left out and noted",
       Hex("00 02 00 02"
           "00 03 00 01 00 02 00 03 00 00 00 00 00 02 00 50 00 00"
           "00 00 FF FF FF FF FF FF 00 00 00 00 00 02 00 57 00 00"),
       {{"W", 255, 255, 255}},
       {{kSkipped, "色空間 3", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SwatchList list = ReadAcoFile(c.bytes, "in.aco");
    EXPECT_EQ(list.swatches, c.swatches);
    EXPECT_EQ(list.notes, c.notes);
  }
}

TEST(AcoReaderTest, DamagedFilesNameTheOffset) {
  const std::string example = ExampleAcoFile();
  struct Case {
    const char* name;
    std::string bytes;
    std::string message;
  };
  const Case cases[] = {
      {"a count beyond the bytes", Hex("00 01 01 2C") + example.substr(4, 30),
       "ファイル in.aco を読み込めません (オフセット 2 バイト): スウォッチ 300 "
       "個分のデータがありません (残りは 30 バイトです)。"},
      {"a version 2 count beyond the bytes", example.substr(0, 34) + Hex("00 02 00 09"),
       "ファイル in.aco を読み込めません (オフセット 36 バイト): スウォッチ 9 "
       "個分のデータがありません (残りは 0 バイトです)。"},
      {"a name longer than the file", example.substr(0, example.size() - 2),
       "ファイル in.aco を読み込めません (オフセット 96 バイト): ファイルが途中で終わっています (8 "
       "バイトが要るところに 6 バイトしかありません)。"},
      {"no version", Hex("00 07 00 00"),
       "ファイル in.aco を読み込めません (オフセット 0 バイト): Photoshop スウォッチではありません "
       "(版数 7 は 1 でも 2 でもありません)。"},
      {"empty", "",
       "ファイル in.aco を読み込めません (オフセット 0 バイト): ファイルが途中で終わっています (2 "
       "バイトが要るところに 0 バイトしかありません)。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MessageOf<DamagedFileError>([&] { ReadAcoFile(c.bytes, "in.aco"); }), c.message);
  }
}

}  // namespace
}  // namespace tintfolio
