#include "export/swatch_sequence.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "tests/support/error_message.h"
#include "tests/support/worked_examples.h"

namespace tintfolio {
namespace {

const std::string kNumbers =
    "0x00010203,0x00040506,0x00070809,0x3F733333,0x00000000,0x3F800000,0x3F400000,0x00000000,"
    "0x00000000,0x3F400000,0x00000000,0x00000000,";

TEST(SwatchSequenceTest, ThreeNamedSwatchesPerColorSetInListOrder) {
  const SwatchSequence swatches = BuildSwatchSequence({kNumbers + "\x94\xA7,more", kNumbers});
  const SwatchSequence expected = {
      {3, 2, 1, "\x94\xA7:A"}, {6, 5, 4, "\x94\xA7:B"}, {9, 8, 7, "\x94\xA7:C"},
      {3, 2, 1, ":A"},         {6, 5, 4, ":B"},         {9, 8, 7, ":C"},
  };
  EXPECT_EQ(swatches, expected);
}

TEST(SwatchSequenceTest, TheTopByteOfAColorIsIgnored) {
  const SwatchSequence swatches = BuildSwatchSequence({"0xFF0000FF" + kNumbers.substr(10)});
  EXPECT_EQ(swatches[0], (Swatch{255, 0, 0, ":A"}));
}

TEST(SwatchSequenceTest, EmptyListGivesNoSwatches) { EXPECT_TRUE(BuildSwatchSequence({}).empty()); }

TEST(SwatchSequenceTest, ALineThatDoesNotParseStopsTheWholeSequenceNamingTheLine) {
  EXPECT_EQ(MessageOf<ListLineError>([] {
              BuildSwatchSequence({kExampleLine, kExampleLine, "a color, not"});
            }),
            "パレットリストの 3 行目の 1 番目の項目: 'a color' は整数ではありません");
}

}  // namespace
}  // namespace tintfolio
