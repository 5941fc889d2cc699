#include "export/cls_writer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "base/errors.h"
#include "tests/export/example_swatches.h"
#include "tests/support/error_message.h"
#include "tests/support/hex.h"
#include "tests/support/worked_examples.h"

namespace tintfolio {
namespace {

// What a colour-set file holds, as the published decoder reads it.
struct DecodedColorSet {
  std::string asciiName;
  std::string utf8Name;
  std::vector<std::array<std::uint8_t, 4>> colors;  // R, G, B, A
};

// Reads the file as the published decoder does, and checks on the way every length and fixed
// value the description gives, and that nothing follows the last colour.
class ColorSetDecoder {
 public:
  explicit ColorSetDecoder(std::string_view bytes) : bytes_(bytes) {}

  DecodedColorSet Decode() {
    DecodedColorSet set;
    Expect(Take(4) == "SLCC", "signature");
    Expect(Number(2) == 256, "the 256 after the signature");
    const std::uint32_t headerLength = Number(4);
    const std::size_t headerStart = at_;
    set.asciiName = Take(Number(2));
    Expect(Number(4) == 0, "the zero between the names");
    set.utf8Name = Take(Number(2));
    Expect(at_ - headerStart == headerLength, "header length");
    Expect(Number(4) == 4, "the 4 before the colours");
    const std::uint32_t count = Number(4);
    Expect(Number(4) == 12 * count, "colour section length");
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::uint32_t blockLength = Number(4);
      Expect(blockLength == 8, "colour block length");
      const std::string block = Take(blockLength);
      set.colors.push_back(
          {static_cast<std::uint8_t>(block[0]), static_cast<std::uint8_t>(block[1]),
           static_cast<std::uint8_t>(block[2]), static_cast<std::uint8_t>(block[3])});
      Expect(block.substr(4) == std::string(4, '\0'), "the zero after a colour");
    }
    Expect(at_ == bytes_.size(), "the end of the file after the last colour");
    return set;
  }

 private:
  static void Expect(bool holds, const std::string& what) {
    if (!holds) throw std::runtime_error("wrong " + what);
  }

  std::string Take(std::size_t count) {
    Expect(bytes_.size() - at_ >= count, "length: the file ends early");
    const std::string taken(bytes_.substr(at_, count));
    at_ += count;
    return taken;
  }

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
          "04 00  73 6B 69 6E"  // "skin" in ASCII
          "00 00 00 00"         //
          "04 00  73 6B 69 6E"  // "skin" in UTF-8
          "04 00 00 00"         // 4
          "03 00 00 00"         // three colours
          "24 00 00 00"         // of 12 bytes each
          "08 00 00 00  FF 80 00 FF  00 00 00 00"
          "08 00 00 00  80 40 00 FF  00 00 00 00"
          "08 00 00 00  40 20 00 FF  00 00 00 00");
  EXPECT_EQ(ToHex(WriteClsFile(ExampleSwatches(), "skin")), ToHex(expected));
  EXPECT_EQ(ToHex(ExampleClsFile("skin")), ToHex(expected));
}

TEST(ClsWriterTest, TheDecoderReadsBackEveryColorAndTheName) {
  SwatchSequence many;
  for (int i = 0; i < 300; ++i) {
    many.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i % 256),
                    static_cast<std::uint8_t>(i * 7), "n:A"});
  }
  struct Case {
    const char* name;
    SwatchSequence swatches;
    std::string setName;
    std::string asciiName;
    std::string utf8Name;
  };
  const Case cases[] = {
      {"the worked example", ExampleSwatches(), "skin", "skin", "skin"},
      {"an empty palette", {}, "empty", "empty", "empty"},
      {"an empty name", ExampleSwatches(), "", "", ""},
      {"a Japanese name", ExampleSwatches(), "\xE8\x82\x8C\xE8\x89\xB2 v2", "?? v2",
       "\xE8\x82\x8C\xE8\x89\xB2 v2"},
      {"a name with markup characters", ExampleSwatches(), "a<b&\"c", "a<b&\"c", "a<b&\"c"},
      {"a file name that is not UTF-8", ExampleSwatches(), "x\xFFy", "x?y", "x\xEF\xBF\xBDy"},
      {"300 swatches, black and white among them", many, "many", "many", "many"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DecodedColorSet set = ColorSetDecoder(WriteClsFile(c.swatches, c.setName)).Decode();
    EXPECT_EQ(set.asciiName, c.asciiName);
    EXPECT_EQ(ToHex(set.utf8Name), ToHex(c.utf8Name));
    ASSERT_EQ(set.colors.size(), c.swatches.size());
    for (std::size_t i = 0; i < set.colors.size(); ++i) {
      const Swatch& swatch = c.swatches[i];
      EXPECT_EQ(set.colors[i], (std::array<std::uint8_t, 4>{swatch.r, swatch.g, swatch.b, 255}))
          << "colour " << i;
    }
  }
}

TEST(ClsWriterTest, RefusesANameLongerThanItsLengthFieldHolds) {
  const std::string most(65535, 'n');
  const DecodedColorSet set = ColorSetDecoder(WriteClsFile(ExampleSwatches(), most)).Decode();
  EXPECT_EQ(set.utf8Name, most);
  // 21,846 characters of three bytes each.
  std::string tooLong;
  for (int i = 0; i < 21846; ++i) tooLong += "\xE8\x82\x8C";
  EXPECT_EQ(MessageOf<FormatLimitError>([&] { WriteClsFile(ExampleSwatches(), tooLong); }),
            "CLIP STUDIOカラーセット (*.cls) に書き出せる名前は UTF-8 で 65535 バイトまでです。"
            "この名前は 65538 バイトです。");
}

TEST(ClsWriterTest, TheMostSwatchesAreThoseWhoseSectionLengthFits) {
  EXPECT_EQ(kMaxClsSwatches, 357913941u);
  EXPECT_LE(12 * std::uint64_t{kMaxClsSwatches}, UINT32_MAX);
  EXPECT_GT(12 * (std::uint64_t{kMaxClsSwatches} + 1), UINT32_MAX);
}

}  // namespace
}  // namespace tintfolio
