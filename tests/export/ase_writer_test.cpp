/*
 * Compares the bytes WriteAseFile returns with blocks spelled out in hex. A file is a 12-byte
 * header with the swatch count, then one block per swatch holding its name, three float channels
 * and a colour type. The block's length field grows with the name, so several cases check both
 * together.
 */
#include "export/ase_writer.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "tests/export/example_swatches.h"
#include "tests/support/error_message.h"
#include "tests/support/hex.h"
#include "tests/support/worked_examples.h"

namespace tintfolio {
namespace {

// Four bytes of signature, four of version and four of block count.
constexpr std::size_t kHeaderBytes = 12;

TEST(AseWriterTest, WorkedExample) {
  EXPECT_EQ(ToHex(WriteAseFile(ExampleSwatches())), ToHex(ExampleAseFile()));
}

TEST(AseWriterTest, EmptyPaletteIsTheHeaderAlone) {
  EXPECT_EQ(ToHex(WriteAseFile({})), "41 53 45 46 00 01 00 00 00 00 00 00");
}

TEST(AseWriterTest, ChannelsAreTheNearestFloatsToLevelOver255) {
  struct Case {
    std::uint8_t level;
    const char* bits;
  };
  // Big-endian bits of 32-bit floats: 255 gives exactly 1.0, and 128 gives 128/255, just above a
  // half.
  const Case cases[] = {
      {0, "00 00 00 00"},   {1, "3B 80 80 81"},   {64, "3E 80 80 81"},
      {128, "3F 00 80 81"}, {200, "3F 48 C8 C9"}, {255, "3F 80 00 00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.level));
    const std::string bytes = WriteAseFile({{c.level, c.level, c.level, ""}});
    // Hex 16 is 22, the bytes after the length field: 2 for the name's length, 2 for its closing
    // zero, 4 for "RGB ", 12 for the channels and 2 for the type.
    const std::string entry = "00 01 00 00 00 16 00 01 00 00 52 47 42 20";
    EXPECT_EQ(ToHex(bytes.substr(kHeaderBytes)),
              ToHex(Hex(entry + c.bits + c.bits + c.bits + "00 02")));
  }
}

TEST(AseWriterTest, JapaneseNameIsOneUnitPerCharacter) {
  const std::string bytes = WriteAseFile({{0, 0, 0, "\x94\xA7:A"}});
  // The kanji's two bytes in code page 932 become the one unit 80 8C. With ":A" and the zero that
  // makes 4 units, so the block length is 20 + 8 = 28, hex 1C.
  EXPECT_EQ(ToHex(bytes.substr(kHeaderBytes, 16)),
            "00 01 00 00 00 1C 00 04 80 8C 00 3A 00 41 00 00");
}

TEST(AseWriterTest, NamesAreCutTo127Units) {
  for (const LongNameCase& c : LongNameCases()) {
    SCOPED_TRACE(c.name);
    const std::string bytes = WriteAseFile({{0, 0, 0, c.swatchName}});
    // Hex 114 is 276: 20 fixed bytes and 128 units of two bytes, the closing zero among them.
    EXPECT_EQ(ToHex(bytes.substr(kHeaderBytes, 8 + 2 * 128)),
              ToHex(Hex("00 01 00 00 01 14 00 80") + BigEndianUnits(c.units) + Hex("00 00")));
    EXPECT_EQ(bytes.size(), kHeaderBytes + 26 + 2 * 128);
  }
}

TEST(AseWriterTest, RefusesMoreSwatchesThanTheCountHolds) {
  const SwatchSequence most(65535, {1, 2, 3, ""});
  const std::string bytes = WriteAseFile(most);
  // 26 fixed bytes and the 2-byte zero of an empty name make 28 per swatch.
  EXPECT_EQ(bytes.size(), kHeaderBytes + 65535 * 28);
  // The count field is four bytes wide, yet the writer accepts no more than 65535 swatches.
  EXPECT_EQ(ToHex(bytes.substr(8, 4)), "00 00 FF FF");
  const SwatchSequence tooMany(65536, {1, 2, 3, ""});
  EXPECT_EQ(MessageOf<FormatLimitError>([&] { WriteAseFile(tooMany); }),
            "Adobeスウォッチ交換 (*.ase) に書き出せるスウォッチは 65535 個 (カラーセット 21845 "
            "個) までです。このパレットは 65536 個です。");
}

}  // namespace
}  // namespace tintfolio
