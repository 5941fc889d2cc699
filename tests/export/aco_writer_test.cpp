/*
 * Compares the bytes WriteAcoFile returns with files spelled out in hex. The file holds the
 * swatches twice: a first section with colours alone and a second that adds a name to each record.
 * The cases cover colours, names, the cut of long names and the largest count.
 */
#include "export/aco_writer.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "tests/export/example_swatches.h"
#include "tests/support/error_message.h"
#include "tests/support/hex.h"
#include "tests/support/worked_examples.h"

namespace tintfolio {
namespace {

TEST(AcoWriterTest, WorkedExample) {
  EXPECT_EQ(ToHex(WriteAcoFile(ExampleSwatches())), ToHex(ExampleAcoFile()));
}

TEST(AcoWriterTest, EmptyPaletteIsTwoEmptySections) {
  // Each section is its number, 1 or 2, followed by a 16-bit count of 0.
  EXPECT_EQ(ToHex(WriteAcoFile({})), "00 01 00 00 00 02 00 00");
}

TEST(AcoWriterTest, EachSwatchIsWrittenInBothSections) {
  struct Case {
    const char* name;
    Swatch swatch;
    std::string record;
    std::string nameField;
  };
  // A level fills both bytes of its channel, so 1 becomes 01 01 and 255 becomes FF FF. The name's
  // length counts the closing zero: ":A" is two units and gives 3. A byte that cannot be decoded
  // becomes FF FD.
  const Case cases[] = {
      {"levels 0, 255 and 1",
       {0, 255, 1, ":A"},
       "00 00 00 00 FF FF 01 01 00 00",
       "00 00 00 03 00 3A 00 41 00 00"},
      {"Japanese name",
       {1, 2, 3, "\x94\xA7:A"},
       "00 00 01 01 02 02 03 03 00 00",
       "00 00 00 04 80 8C 00 3A 00 41 00 00"},
      {"empty name", {9, 9, 9, ""}, "00 00 09 09 09 09 09 09 00 00", "00 00 00 01 00 00"},
      {"byte that is not code page 932",
       {0, 0, 0, "\x80:A"},
       "00 00 00 00 00 00 00 00 00 00",
       "00 00 00 04 FF FD 00 3A 00 41 00 00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ToHex(WriteAcoFile({c.swatch})),
              ToHex(Hex("00 01 00 01" + c.record + "00 02 00 01" + c.record + c.nameField)));
  }
}

TEST(AcoWriterTest, NamesAreCutTo127Units) {
  for (const LongNameCase& c : LongNameCases()) {
    SCOPED_TRACE(c.name);
    const std::string bytes = WriteAcoFile({{0, 0, 0, c.swatchName}});
    // Skips the first section and the second's header and record, 28 bytes in all. The length
    // there is hex 80, or 128: 127 units and the closing zero.
    const std::size_t nameStart = 4 + 10 + 4 + 10;
    EXPECT_EQ(ToHex(bytes.substr(nameStart)),
              ToHex(Hex("00 00 00 80") + BigEndianUnits(c.units) + Hex("00 00")));
  }
}

TEST(AcoWriterTest, RefusesMoreSwatchesThanItsCountsHold) {
  const SwatchSequence most(65535, {1, 2, 3, ""});
  const std::string bytes = WriteAcoFile(most);
  // An unnamed swatch takes 10 bytes in the first section and 16 in the second, where a 4-byte
  // length and a 2-byte zero follow the record.
  EXPECT_EQ(bytes.size(), 8u + 65535 * (10 + 16));
  EXPECT_EQ(ToHex(bytes.substr(0, 4)), "00 01 FF FF");
  // The next whole number of colour sets: 65535 is 3 × 21845 and 65538 is 3 × 21846.
  const SwatchSequence tooMany(65538, {1, 2, 3, ""});
  EXPECT_EQ(MessageOf<FormatLimitError>([&] { WriteAcoFile(tooMany); }),
            "Photoshopスウォッチ (*.aco) に書き出せるスウォッチは 65535 個 (カラーセット 21845 "
            "個) までです。このパレットは 65538 個です。");
}

}  // namespace
}  // namespace tintfolio
