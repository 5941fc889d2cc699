/*
 * Checks the 24-bit bitmap in which WriteSwatchBitmap draws swatches as squares of 24 pixels, 24
 * to a row, over black. Small helpers read the header fields and pixels back from the bytes, and
 * Numbered and ExpectedLevel together say which level belongs at a position. SwatchBitmapBytes is
 * held against bitmaps that were really built, then used alone near the 4 GiB limit, where
 * building one would cost too much.
 */
#include "export/bmp_writer.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "tests/export/example_swatches.h"
#include "tests/support/error_message.h"
#include "tests/support/hex.h"
#include "tests/support/worked_examples.h"

namespace tintfolio {
namespace {

// 24 squares of 24 pixels. A row takes 576 × 3 = 1728 bytes, a multiple of 4, so the format needs
// no padding at its end.
constexpr int kWidth = 576;
// A 14-byte file header and a 40-byte info header come before the pixels.
constexpr std::size_t kPixelOffset = 54;

std::uint32_t LittleEndianAt(const std::string& bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) {
    // Goes from the highest byte down, so 36 A2 00 00 gives A236 in hex, or 41526. The cast keeps
    // bytes of 80 and above from being sign-extended into the bits already read.
    value = value << 8 | static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(i)]);
  }
  return value;
}

int HeightOf(const std::string& bitmap) { return static_cast<int>(LittleEndianAt(bitmap, 22)); }

// The pixel at x, y counted from the top-left corner, as R, G, B.
Swatch PixelAt(const std::string& bitmap, int x, int y) {
  // Rows are stored from the bottom up: with a height of 48, y = 0 is stored row 47.
  const int row = HeightOf(bitmap) - 1 - y;
  const std::size_t at = kPixelOffset + static_cast<std::size_t>((row * kWidth + x) * 3);
  // Blue is stored first, so red is at the third byte. The empty name lets the result compare
  // equal to an unnamed swatch.
  return {static_cast<std::uint8_t>(bitmap[at + 2]), static_cast<std::uint8_t>(bitmap[at + 1]),
          static_cast<std::uint8_t>(bitmap[at]), ""};
}

// Swatch i has the level i + 1 in every channel, so that none is black.
SwatchSequence Numbered(int count) {
  SwatchSequence swatches;
  for (int i = 0; i < count; ++i) {
    // The levels stay distinct and above 0 for up to 255 swatches, and the largest count used here
    // is 150; a 256th would wrap round to black.
    const auto level = static_cast<std::uint8_t>(i + 1);
    swatches.push_back({level, level, level, ""});
  }
  return swatches;
}

// What should be at x, y: the swatch whose square covers it, or black.
std::uint8_t ExpectedLevel(int count, int x, int y) {
  // The integer division has to come before the multiplication: x = 50, y = 30 gives 1 × 24 + 2 =
  // 26, the third square of the second row.
  const int index = y / 24 * 24 + x / 24;
  return index < count ? static_cast<std::uint8_t>(index + 1) : 0;
}

TEST(BmpWriterTest, WorkedExample) {
  EXPECT_EQ(WriteSwatchBitmap(ExampleSwatches()), ExampleBitmap());
  EXPECT_EQ(ExampleBitmap().size(), 41526u);
}

TEST(BmpWriterTest, EmptyPaletteIsOneBlackRow) {
  const std::string bitmap = WriteSwatchBitmap({});
  // The sizes follow from one row of squares: 1728 × 24 = 41472 (hex A200) bytes of pixels, and
  // 41526 (hex A236) with the headers.
  EXPECT_EQ(ToHex(bitmap.substr(0, kPixelOffset)),
            ToHex(Hex("42 4D 36 A2 00 00 00 00 00 00 36 00 00 00"
                      "28 00 00 00 40 02 00 00 18 00 00 00 01 00 18 00 00 00 00 00 00 A2 00 00"
                      "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00")));
  EXPECT_EQ(bitmap.substr(kPixelOffset), std::string(1728 * 24, '\0'));
}

TEST(BmpWriterTest, SquaresFillRowsOfTwentyFourWithOneRowMore) {
  struct Case {
    const char* name;
    int count;
    int height;
  };
  // The number of rows is count / 24 + 1, rounded down before adding: 3 gives 1, 24 and 27 give 2,
  // and 150 gives 7.
  const Case cases[] = {
      {"one color set", 3, 24},
      {"eight color sets fill a row and leave a black one", 24, 48},
      {"the ninth color set starts the second row", 27, 48},
      {"a partial row after full ones", 150, 24 * 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bitmap = WriteSwatchBitmap(Numbered(c.count));
    // The height and size must hold before the loops run, as PixelAt uses them to index into the
    // bytes without a check.
    ASSERT_EQ(HeightOf(bitmap), c.height);
    ASSERT_EQ(bitmap.size(), kPixelOffset + 1728u * static_cast<std::size_t>(c.height));
    EXPECT_EQ(LittleEndianAt(bitmap, 2), bitmap.size());
    EXPECT_EQ(LittleEndianAt(bitmap, 34), bitmap.size() - kPixelOffset);
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const std::uint8_t level = ExpectedLevel(c.count, x, y);
        ASSERT_EQ(PixelAt(bitmap, x, y), (Swatch{level, level, level, ""}))
            << "x " << x << " y " << y;
      }
    }
  }
}

TEST(BmpWriterTest, PixelsAreStoredBlueGreenRed) {
  const std::string bitmap = WriteSwatchBitmap({{10, 20, 30, ""}});
  // The one row of squares is as high as the bitmap, so the first pixel stored, at the bottom
  // left, already belongs to the swatch.
  const std::size_t bottomRowOfTheSquare = kPixelOffset;
  EXPECT_EQ(ToHex(bitmap.substr(bottomRowOfTheSquare, 3)), "1E 14 0A");
}

TEST(BmpWriterTest, TheSizeIsKnownBeforeTheBitmapIsBuilt) {
  struct Case {
    const char* name;
    int count;
  };
  const Case cases[] = {{"empty", 0},
                        {"one color set", 3},
                        {"a full row", 24},
                        {"a partial row after full ones", 150}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SwatchBitmapBytes(static_cast<std::uint64_t>(c.count)),
              WriteSwatchBitmap(Numbered(c.count)).size());
  }
}

// The file size field is the largest of the three 32-bit sizes: the 828,504th colour set would
// start a band that takes it past 4 GiB.
TEST(BmpWriterTest, TheLimitIsTheLastCountWhoseFileSizeFitsIn32Bits) {
  struct Case {
    const char* name;
    std::uint64_t count;
    std::uint64_t bytes;
  };
  // 2485511 swatches need 2485511 / 24 + 1 = 103563 rows of squares, and 4294964790 bytes just fit
  // in 32 bits. One swatch more fills row 103563, so the extra row is added and its 41472 bytes
  // pass the limit.
  const Case cases[] = {
      {"the most swatches", kMaxBitmapSwatches, 54 + 1728ull * 24 * 103563},
      {"828,503 color sets", 3 * 828503, 54 + 1728ull * 24 * 103563},
      {"828,504 color sets", 3 * 828504, 54 + 1728ull * 24 * 103564},
  };
  EXPECT_EQ(kMaxBitmapSwatches, 2485511u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SwatchBitmapBytes(c.count), c.bytes);
    // Both sides have to change at the same count, which ties the constant to the size formula.
    EXPECT_EQ(c.bytes <= UINT32_MAX, c.count <= kMaxBitmapSwatches);
  }
}

// A sequence of empty-named swatches past the limit takes about 100 MB; the bitmap it would
// give, 4 GiB, is never built.
TEST(BmpWriterTest, RefusesMoreSwatchesThanItsSizeFieldsDescribe) {
  const SwatchSequence tooMany(kMaxBitmapSwatches + 1, {1, 2, 3, ""});
  // The message names two limits because 2485511 is not a multiple of 3: whole colour sets end at
  // 3 × 828503 = 2485509.
  EXPECT_EQ(MessageOf<FormatLimitError>([&] { WriteSwatchBitmap(tooMany); }),
            "ビットマップイメージ (*.bmp) に書き出せるスウォッチは 2485511 個 (カラーセット "
            "828503 個、スウォッチ 2485509 個) までです。このパレットは 2485512 個です。");
}

}  // namespace
}  // namespace tintfolio
