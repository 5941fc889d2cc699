/*
 * Checks WriteClsFile in two ways: against one file spelled out byte by byte, and by reading its
 * output back through a strict decoder written here. ColorSetDecoder walks the bytes once from
 * front to back, and a wrong length, fixed value or ending throws, which fails the test. The tests
 * then compare the decoded names and colours with what went in, covering names that have to be
 * converted or cut and the smallest and largest palettes.
 */
#include "export/cls_writer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "base/cp932.h"
#include "base/errors.h"
#include "tests/export/example_swatches.h"
#include "tests/support/error_message.h"
#include "tests/support/hex.h"
#include "tests/support/worked_examples.h"

namespace tintfolio {
namespace {

// What a colour-set file holds, as the published decoder reads it.
struct DecodedColorSet {
  std::string legacyName;
  std::string utf8Name;
  std::vector<std::array<std::uint8_t, 4>> colors;  // R, G, B, A
  std::vector<std::u16string> colorNames;
};

// Reads the file as the published decoder does, and checks on the way every length and fixed
// value the description gives, and that nothing follows the last colour.
class ColorSetDecoder {
 public:
  // Keeps a view and no copy, so the bytes must outlive the decoder. The tests pass a temporary
  // string, which lasts until the end of the full expression, and so call Decode in that same
  // expression.
  explicit ColorSetDecoder(std::string_view bytes) : bytes_(bytes) {}

  DecodedColorSet Decode() {
    DecodedColorSet set;
    Expect(Take(4) == "SLCC", "signature");
    Expect(Number(2) == 256, "the 256 after the signature");
    // A length does not count its own field, so the start is marked after reading it. For the name
    // "skin" the header is 2 + 4 + 4 + 2 + 4 = 16 bytes.
    const std::uint32_t headerLength = Number(4);
    const std::size_t headerStart = at_;
    // The inner call reads the two-byte length first, and Take then reads that many bytes.
    set.legacyName = Take(Number(2));
    Expect(Number(4) == 0, "the zero between the names");
    set.utf8Name = Take(Number(2));
    Expect(at_ - headerStart == headerLength, "header length");
    Expect(Number(4) == 4, "the 4 before the colours");
    const std::uint32_t count = Number(4);
    const std::uint32_t sectionLength = Number(4);
    const std::size_t sectionStart = at_;
    for (std::uint32_t i = 0; i < count; ++i) {
      // Covers the colour, the name flag and the name with its length: 4 + 4 + 2 + 6 = 16 for a
      // name of three units.
      const std::uint32_t blockLength = Number(4);
      const std::size_t blockStart = at_;
      const std::string rgba = Take(4);
      set.colors.push_back({static_cast<std::uint8_t>(rgba[0]), static_cast<std::uint8_t>(rgba[1]),
                            static_cast<std::uint8_t>(rgba[2]),
                            static_cast<std::uint8_t>(rgba[3])});
      const std::uint32_t named = Number(4);
      Expect(named <= 1, "the 0 or 1 after a colour");
      std::u16string name;
      // The name's length field is there only when the flag is 1.
      if (named == 1) {
        const std::uint32_t nameBytes = Number(2);
        // The length is in bytes, so 128 stands for 64 UTF-16 units, and an odd number could not
        // be whole units.
        Expect(nameBytes % 2 == 0 && nameBytes <= 128, "colour name length");
        for (std::uint32_t unit = 0; unit < nameBytes / 2; ++unit) {
          name += static_cast<char16_t>(Number(2));
        }
      }
      // An unnamed colour adds an empty string, which keeps the index of colorNames in step with
      // colors.
      set.colorNames.push_back(name);
      Expect(at_ - blockStart == blockLength, "colour block length");
    }
    // Unlike a block's length, the section's takes in the blocks' own length fields: three blocks
    // of 4 + 16 bytes give 60, hex 3C.
    Expect(at_ - sectionStart == sectionLength, "colour section length");
    Expect(at_ == bytes_.size(), "the end of the file after the last colour");
    return set;
  }

 private:
  static void Expect(bool holds, const std::string& what) {
    if (!holds) throw std::runtime_error("wrong " + what);
  }

  std::string Take(std::size_t count) {
    // at_ stays within the size, so the subtraction cannot wrap, while at_ + count is not formed
    // before the check. A length that is too large therefore ends in this error and not in a short
    // read.
    Expect(bytes_.size() - at_ >= count, "length: the file ends early");
    const std::string taken(bytes_.substr(at_, count));
    at_ += count;
    return taken;
  }

  // Reads a little-endian number of up to four bytes; the bytes 00 01 give 256.
  std::uint32_t Number(int width) {
    const std::string bytes = Take(static_cast<std::size_t>(width));
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) {
      value = value << 8 | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
    }
    return value;
  }

  std::string_view bytes_;
  std::size_t at_ = 0;
};

TEST(ClsWriterTest, WorkedExample) {
  const std::string expected =
      Hex("53 4C 43 43  00 01"  // "SLCC", 256
          "10 00 00 00"         // the header's 16 bytes after this field
          "04 00  73 6B 69 6E"  // "skin" in code page 932
          "00 00 00 00"         //
          "04 00  73 6B 69 6E"  // "skin" in UTF-8
          "04 00 00 00"         // 4
          "03 00 00 00"         // three colours
          "3C 00 00 00"         // of 20 bytes each
          // the length after this field, R G B A, 1 for a name, its bytes and the name in UTF-16
          "10 00 00 00  FF 80 00 FF  01 00 00 00  06 00  61 00 3A 00 41 00"
          "10 00 00 00  80 40 00 FF  01 00 00 00  06 00  61 00 3A 00 42 00"
          "10 00 00 00  40 20 00 FF  01 00 00 00  06 00  61 00 3A 00 43 00");
  EXPECT_EQ(ToHex(WriteClsFile(ExampleSwatches(), "skin")), ToHex(expected));
  // The shared example builder must agree with the same hand-written bytes, so that tests relying
  // on it compare against a known file.
  EXPECT_EQ(ToHex(ExampleClsFile("skin")), ToHex(expected));
}

TEST(ClsWriterTest, TheDecoderReadsBackEveryColorAndName) {
  SwatchSequence many;
  // 300 is more than one byte can count, so the higher bytes of the count and section length are
  // used as well. The casts wrap the levels to 0–255.
  for (int i = 0; i < 300; ++i) {
    many.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i % 256),
                    static_cast<std::uint8_t>(i * 7), "n:A"});
  }
  // One character is three bytes in UTF-8 and two in code page 932. The 64 that are kept therefore
  // take 192 bytes in one name and 128 in the other.
  std::string kanji70;
  for (int i = 0; i < 70; ++i) kanji70 += "\xE8\x82\x8C";
  std::string clef40;
  // This character is a surrogate pair in UTF-16 and counts as 2, so 32 of the 40 fit in 64. Code
  // page 932 lacks it, which leaves one space for each.
  for (int i = 0; i < 40; ++i) clef40 += "\xF0\x9D\x84\x9E";
  const std::string clefSpaces(32, ' ');
  struct Case {
    const char* name;
    SwatchSequence swatches;
    std::string setName;
    std::string legacyName;
    std::string utf8Name;
  };
  // A character code page 932 lacks becomes a space in the legacy name but stays in the UTF-8 one.
  // A byte that is not UTF-8 becomes a space there and EF BF BD here.
  const Case cases[] = {
      {"the worked example", ExampleSwatches(), "skin", "skin", "skin"},
      {"an empty name", ExampleSwatches(), "", "", ""},
      {"a Japanese name in code page 932", ExampleSwatches(), "\xE8\x82\x8C\xE8\x89\xB2 v2",
       "\x94\xA7\x90\x46 v2", "\xE8\x82\x8C\xE8\x89\xB2 v2"},
      {"a character code page 932 lacks", ExampleSwatches(), "caf\xC3\xA9", "caf ", "caf\xC3\xA9"},
      {"a name with markup characters", ExampleSwatches(), "a<b&\"c", "a<b&\"c", "a<b&\"c"},
      {"a file name that is not UTF-8", ExampleSwatches(), "x\xFFy", "x y", "x\xEF\xBF\xBDy"},
      {"a name cut to 64 characters", ExampleSwatches(), std::string(70, 'n'), std::string(64, 'n'),
       std::string(64, 'n')},
      {"a name cut to 192 bytes between characters", ExampleSwatches(), kanji70,
       [] {
         std::string text;
         for (int i = 0; i < 64; ++i) text += "\x94\xA7";
         return text;
       }(),
       kanji70.substr(0, 192)},
      {"four-byte characters counted 2 each toward 64", ExampleSwatches(), clef40, clefSpaces,
       clef40.substr(0, 4 * 32)},
      {"300 swatches, black and white among them", many, "many", "many", "many"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DecodedColorSet set = ColorSetDecoder(WriteClsFile(c.swatches, c.setName)).Decode();
    EXPECT_EQ(ToHex(set.legacyName), ToHex(c.legacyName));
    EXPECT_EQ(ToHex(set.utf8Name), ToHex(c.utf8Name));
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(set.colors.size(), c.swatches.size());
    for (std::size_t i = 0; i < set.colors.size(); ++i) {
      const Swatch& swatch = c.swatches[i];
      EXPECT_EQ(set.colors[i], (std::array<std::uint8_t, 4>{swatch.r, swatch.g, swatch.b, 255}))
          << "colour " << i;
      // Swatch names are held in code page 932 and written as UTF-16, so the expected name is
      // converted first.
      EXPECT_EQ(set.colorNames[i], Cp932ToUtf16(swatch.name)) << "colour " << i;
    }
  }
}

// A swatch name holds 64 UTF-16 units; a longer set name is cut before the tone ending, so the
// colour set still reads as one.
TEST(ClsWriterTest, LongSwatchNamesKeepTheirToneEnding) {
  const std::string longName = std::string(100, 'n');
  const DecodedColorSet set =
      ColorSetDecoder(WriteClsFile({{1, 2, 3, longName + ":A"}, {1, 2, 3, longName}}, "p"))
          .Decode();
  // The name and its ending are 102 units; 62 of the name are kept so that ":A" still fits in 64.
  // Without an ending, all 64 go to the name.
  EXPECT_EQ(set.colorNames[0], std::u16string(62, u'n') + u":A");
  EXPECT_EQ(set.colorNames[1], std::u16string(64, u'n'));
}

TEST(ClsWriterTest, RefusesWhatClipStudioRefuses) {
  // The ACO, ASE and BMP writers accept an empty palette; this one refuses it.
  EXPECT_EQ(MessageOf<FormatLimitError>([] { WriteClsFile({}, "p"); }),
            "空のパレットは CLIP STUDIOカラーセット (*.cls) に書き出せません。");
  const SwatchSequence most(kMaxClsSwatches, {1, 2, 3, "n:A"});
  // The full 4096 are decoded, which shows that the limit itself is still accepted and its lengths
  // are right.
  EXPECT_EQ(ColorSetDecoder(WriteClsFile(most, "p")).Decode().colors.size(), 4096u);
  const SwatchSequence tooMany(kMaxClsSwatches + 3, {1, 2, 3, "n:A"});
  // 4096 is not a multiple of 3, so the message also gives the last whole number of colour sets:
  // 1365 × 3 = 4095.
  EXPECT_EQ(MessageOf<FormatLimitError>([&] { WriteClsFile(tooMany, "p"); }),
            "CLIP STUDIOカラーセット (*.cls) に書き出せるスウォッチは 4096 個 (カラーセット 1365 "
            "個、スウォッチ 4095 個) までです。このパレットは 4099 個です。");
}

}  // namespace
}  // namespace tintfolio
