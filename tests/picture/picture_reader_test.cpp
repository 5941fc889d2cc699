/*
 * Checks that ReadPicture recognises a picture by its content, refuses the rest with an exact
 * reason, and returns pixels at 32 bits. The helpers build the input in memory: real pictures
 * written by Qt, files cut short, a TIFF put together field by field, and files whose header is
 * patched to state a huge size. Tests write these bytes into a temporary folder and read them back
 * through the path, so that the file's name can appear in the message. Size cases sit on both
 * sides of the 256 MiB limit, which is counted on decoded memory and not on the file.
 */
#include "picture/picture_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QImageWriter>
#include <cstdlib>
#include <string>

#include "base/file_io.h"
#include "tests/support/error_message.h"
#include "tests/support/picture_files.h"
#include "tests/support/scoped_message_language.h"
#include "tests/support/temp_folder.h"

namespace tintfolio {
namespace {

using testing::HasSubstr;

// Four flat quarters, so that lossy types keep each colour nearly as it was in the middle.
QImage QuarteredPicture() {
  QImage picture(32, 32, QImage::Format_RGB32);
  picture.fill(QColor(200, 100, 50));
  for (int y = 0; y < 16; ++y) {
    // Only the upper right quarter gets the second colour; the other three keep the fill.
    for (int x = 16; x < 32; ++x) picture.setPixel(x, y, qRgb(20, 160, 220));
  }
  return picture;
}

int LargestChannelDifference(QRgb a, QRgb b) {
  // Takes the worst channel and not a sum, so that a tolerance of 6 means no channel is off by
  // more than 6 levels.
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b))});
}

TEST(PictureReaderTest, ReadsEveryTypeByItsContent) {
  struct Case {
    const char* type;
    int tolerance;  // of a colour level, for the lossy types
  };
  const Case cases[] = {{"png", 0}, {"jpeg", 6}, {"bmp", 0}, {"gif", 0}, {"tiff", 0}, {"webp", 6}};
  const TempFolder folder;
  const QImage original = QuarteredPicture();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.type);
    // The name says nothing of the type: the content decides.
    const std::filesystem::path path = folder / (std::string(test.type) + ".picture");
    const std::string type = test.type;
    WriteFileForTest(path, type == "gif" ? GifBytes(original) : PictureBytes(original, test.type));
    const QImage picture = ReadPicture(path);
    // Must hold before the pixels are read, since the points below are valid only in a picture of
    // the original size.
    ASSERT_EQ(picture.size(), original.size());
    // One point in the upper right quarter and two in the others, all at least 4 pixels from a
    // colour edge, where lossy types blur. Their x values differ, so x alone names the point in a
    // failure.
    for (const QPoint point : {QPoint(4, 4), QPoint(27, 4), QPoint(8, 27)}) {
      SCOPED_TRACE(point.x());
      EXPECT_LE(LargestChannelDifference(picture.pixel(point), original.pixel(point)),
                test.tolerance);
    }
  }
}

// Half the bytes of a valid PNG: the signature and header are intact, so the type and size can be
// read and the failure comes from the pixel data.
std::string TruncatedPng() {
  QImage picture(64, 64, QImage::Format_RGB32);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) picture.setPixel(x, y, qRgb(x * 4, y * 4, (x * y) % 256));
  }
  const std::string bytes = PictureBytes(picture, "png");
  return bytes.substr(0, bytes.size() / 2);
}

// A photo-like picture, so that its JPEG runs well past the first few kilobytes.
std::string NoisyJpeg() {
  QImage picture(256, 256, QImage::Format_RGB32);
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x)
      picture.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, x * y % 256));
  }
  return PictureBytes(picture, "jpeg");
}

// Writes the low `count` bytes of a number, lowest first: 0x4000 in 2 bytes gives 00 40.
void AppendNumber(std::string& bytes, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xff);
}

// A valid 2 × 2 TIFF of four 16-bit CMYK channels, uncompressed, in one strip.
std::string DeepCmykTiff() {
  struct Entry {
    std::uint32_t tag;
    std::uint32_t type;  // 3 SHORT, 4 LONG
    std::uint32_t count;
    std::uint32_t value;
  };
  constexpr std::uint32_t kEntries = 10;
  // The layout is an 8-byte header, a 2-byte entry count, ten entries of 12 bytes and a 4-byte
  // link, which puts the channel depths at 8 + 2 + 120 + 4 = 134. They take 8 bytes, so the pixels
  // start at 142. Adding an entry without raising kEntries would break both offsets.
  constexpr std::uint32_t kBitsAt = 8 + 2 + 12 * kEntries + 4;
  constexpr std::uint32_t kPixelsAt = kBitsAt + 8;
  // TIFF wants its entries in ascending order of tag. A value of up to 4 bytes stands in the entry
  // itself; the four depths of tag 258 take 8 bytes, so that entry holds their offset instead.
  const Entry entries[kEntries] = {
      {256, 3, 1, 2},         {257, 3, 1, 2},         {258, 3, 4, kBitsAt}, {259, 3, 1, 1},
      {262, 3, 1, 5},         {273, 4, 1, kPixelsAt}, {277, 3, 1, 4},       {278, 3, 1, 2},
      {279, 4, 1, 2 * 2 * 8}, {284, 3, 1, 1},
  };
  std::string bytes = "II*";
  // The zero byte is added on its own, because a string literal assigned to std::string ends at
  // its first zero. With the star it forms the number 42 in two bytes.
  bytes += '\0';
  AppendNumber(bytes, 8, 4);
  AppendNumber(bytes, kEntries, 2);
  for (const Entry& entry : entries) {
    AppendNumber(bytes, entry.tag, 2);
    AppendNumber(bytes, entry.type, 2);
    AppendNumber(bytes, entry.count, 4);
    AppendNumber(bytes, entry.value, 4);
  }
  AppendNumber(bytes, 0, 4);  // no further picture
  for (int channel = 0; channel < 4; ++channel) AppendNumber(bytes, 16, 2);
  // 2 × 2 pixels of 4 channels are 16 samples of 2 bytes, the 32 bytes that tag 279 states.
  for (int i = 0; i < 2 * 2 * 4; ++i) AppendNumber(bytes, 0x4000, 2);
  return bytes;
}

TEST(PictureReaderTest, RefusesWhatIsNoReadablePictureNamingTheFile) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string reason;
  };
  // The size cases depend on the order of the checks. 8000 × 8000 pixels at 4 bytes are
  // 256,000,000 bytes, under the limit of 268,435,456, so that BMP gets as far as its absent
  // pixels and counts as damaged. 8192 × 8193 is over by a single row of 32,768 bytes and is
  // refused for its size, although it has no pixel data either.
  const Case cases[] = {
      {"empty", "", "it is none of PNG, JPEG, BMP, GIF, TIFF and WebP."},
      {"palette", "GIMP Palette\nName: Skin\n#\n255 0 0 Red\n",
       "it is none of PNG, JPEG, BMP, GIF, TIFF and WebP."},
      {"icon", PictureBytes(QuarteredPicture(), "ico"),
       "it is none of PNG, JPEG, BMP, GIF, TIFF and WebP."},
      {"truncated PNG", TruncatedPng(), "the picture's data is damaged."},
      {"JPEG cut at 3,000 bytes", NoisyJpeg().substr(0, 3000), "the picture's data is damaged."},
      {"GIF cut short",
       [] {
         const std::string gif = GifBytes(QuarteredPicture());
         return gif.substr(0, gif.size() - 40);
       }(),
       "the picture's data is damaged."},
      {"BMP cut short", PictureBytes(QuarteredPicture(), "bmp").substr(0, 2000),
       "the picture's data is damaged."},
      {"BMP of 8000 × 8000 pixels in 54 bytes", BmpHeaderOnly(8000, 8000),
       "the picture's data is damaged."},
      {"16-bit CMYK TIFF", DeepCmykTiff(),
       "it is a kind of TIFF Tintfolio does not read (CMYK at 16 bits a channel)."},
      {"huge PNG", PngHeaderOnly(50000, 50000),
       "50000 × 50000 pixels is too large (at most 256 MiB once decoded can be read)."},
      {"huge BMP", BmpHeaderOnly(12000, 12000),
       "12000 × 12000 pixels is too large (at most 256 MiB once decoded can be read)."},
      {"PNG just past the limit", PngHeaderOnly(8192, 8193),
       "8192 × 8193 pixels is too large (at most 256 MiB once decoded can be read)."},
  };
  // The reasons are compared word for word, so the message language has to be fixed.
  const ScopedMessageLanguage english(MessageLanguage::kEnglish);
  const TempFolder folder;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The case's name doubles as the file name, so it must not contain a slash.
    const std::filesystem::path path = folder / test.name;
    WriteFileForTest(path, test.bytes);
    EXPECT_EQ(MessageOf<NotPictureError>([&] { ReadPicture(path); }),
              "\"" + FullPath(path) + "\" is not a picture Tintfolio can read: " + test.reason);
  }
}

// A small picture whose header is made to state 8000 × 8000 pixels: what the reader judges from
// the header alone.
std::string ProgressiveJpegStating8000Square() {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  // Progressive scans make the decoder hold coefficients for the whole picture, and they change
  // the frame marker to the one searched for below.
  writer.setProgressiveScanWrite(true);
  EXPECT_TRUE(writer.write(QuarteredPicture()));
  std::string jpeg = bytes.toStdString();
  const std::size_t frame = jpeg.find("\xff\xc2");
  EXPECT_NE(frame, std::string::npos);
  // The marker takes 2 bytes, the segment length 2 and the sample precision 1, so height and width
  // start 5 bytes in. 0x1f40 is 8000. Four bytes replace four, which keeps the rest of the file in
  // place.
  jpeg.replace(frame + 5, 4, std::string("\x1f\x40\x1f\x40", 4));  // height, width
  return jpeg;
}

std::string LosslessWebpStating8000Square() {
  std::string webp = PictureBytes(QuarteredPicture(), "webp");
  const std::size_t chunk = webp.find("VP8L");
  EXPECT_NE(chunk, std::string::npos) << "Qt writes lossless WebP at quality 100";
  const std::size_t bits = chunk + 9;  // after the chunk's size and the signature byte
  std::uint32_t header = 0;
  // The four bytes are stored lowest first, so reading from the last one down rebuilds the number.
  for (int i = 3; i >= 0; --i) header = header << 8 | static_cast<unsigned char>(webp[bits + i]);
  // Width and height take 14 bits each, stored less one, so 8000 becomes 7999. The mask clears
  // these 28 bits and keeps the top four, which hold the alpha flag and the version.
  header = (header & ~0x0fffffffu) | 7999u | 7999u << 14;  // width - 1, height - 1
  for (int i = 0; i < 4; ++i) webp[bits + i] = static_cast<char>(header >> (8 * i) & 0xff);
  return webp;
}

// 8000 × 8000 pixels take 244 MiB at 32 bits; the decoders of these keep as much again or more
// while they decode, which the limit counts.
TEST(PictureReaderTest, CountsWhatTheDecoderKeepsBesidesThePicture) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  // The picture alone would pass: 256,000,000 bytes leave 12,435,456 under the limit. The refusal
  // therefore has to come from the decoder's own memory being added.
  const Case cases[] = {
      {"progressive JPEG", ProgressiveJpegStating8000Square()},
      {"lossless WebP", LosslessWebpStating8000Square()},
  };
  const ScopedMessageLanguage english(MessageLanguage::kEnglish);
  const TempFolder folder;
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    WriteFileForTest(folder / name, bytes);
    EXPECT_EQ(MessageOf<NotPictureError>([&] { ReadPicture(folder / name); }),
              "\"" + FullPath(folder / name) +
                  "\" is not a picture Tintfolio can read: 8000 × 8000 pixels is too large (at "
                  "most 256 MiB once decoded can be read).");
  }
}

// Held in 8-bit channels, as everything that uses it reads them, not at twice the memory.
TEST(PictureReaderTest, ReadsSixteenBitChannelsAsEight) {
  QImage deep(4, 4, QImage::Format_RGBA64);
  deep.fill(QColor(200, 100, 50));
  const TempFolder folder;
  WriteFileForTest(folder / "deep.png", PictureBytes(deep, "png"));
  const QImage picture = ReadPicture(folder / "deep.png");
  EXPECT_EQ(picture.depth(), 32);
  // Exact equality is fair here: an 8-bit level widened to 16 bits is multiplied by 257, so 200
  // becomes 51,400 and comes back as 200.
  EXPECT_EQ(picture.pixel(1, 1), qRgb(200, 100, 50));
}

TEST(PictureReaderTest, TellsInJapaneseWhyAPictureIsRefused) {
  const ScopedMessageLanguage japanese(MessageLanguage::kJapanese);
  const TempFolder folder;
  WriteFileForTest(folder / "huge.png", PngHeaderOnly(50000, 50000));
  EXPECT_EQ(MessageOf<NotPictureError>([&] { ReadPicture(folder / "huge.png"); }),
            "ファイル \"" + FullPath(folder / "huge.png") +
                "\" は Tintfolio が読める画像ではありません: 50000 × 50000 "
                "画素は大きすぎます (読めるのは展開して 256 MiB までです)。");
}

// Counted at 32 bits a pixel, as it is held once read, though the file keeps one bit a pixel.
TEST(PictureReaderTest, ReadsAPictureOfExactlyTheLargestSize) {
  const TempFolder folder;
  // 8192 × 8192 × 4 bytes are exactly 268,435,456, so the limit itself is still allowed. At one
  // bit a pixel the source picture takes 8 MiB.
  QImage picture(8192, 8192, QImage::Format_Mono);
  picture.fill(1);
  WriteFileForTest(folder / "largest.png", PictureBytes(picture, "png"));
  EXPECT_EQ(ReadPicture(folder / "largest.png").size(), QSize(8192, 8192));
}

TEST(PictureReaderTest, AMissingFileCannotBeOpened) {
  const TempFolder folder;
  // A file that can't be opened has its own error type, apart from one that opens but is no
  // picture. Only the path is required in the message.
  EXPECT_THAT(MessageOf<CannotOpenError>([&] { ReadPicture(folder / "missing.png"); }),
              HasSubstr(FullPath(folder / "missing.png")));
}

}  // namespace
}  // namespace tintfolio
