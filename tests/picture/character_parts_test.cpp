/*
 * Checks how a flats picture is split into parts and how color sets are then matched to them. A
 * small drawn picture with smoothed edges goes through FindCharacterParts, and the tests read back
 * which part a pixel fell to and how many pixels a part holds. The matching is tested apart from
 * that, on parts made by hand, so a failure there does not come from the splitting.
 */
#include "picture/character_parts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>

#include "base/errors.h"
#include "tests/support/error_message.h"
#include "tests/support/scoped_message_language.h"

namespace tintfolio {
namespace {

constexpr QRgb kRed = qRgb(200, 30, 40);
constexpr QRgb kGreen = qRgb(40, 170, 60);
constexpr QRgb kOlive = qRgb(120, 100, 50);  // what a blend of the red and the green comes near

TColor FlatOf(QRgb pixel) { return MakeColor(qRed(pixel), qGreen(pixel), qBlue(pixel)); }

TColor FlatAt(const CharacterParts& found, int x, int y) {
  // partOf holds one entry per pixel, row after row. The value for no part differs from the flat
  // colors of this fixture, so a pixel without a part cannot pass for one with a part.
  const std::uint8_t part = found.partOf[static_cast<std::size_t>(y * found.size.width() + x)];
  return part == kNoPart ? TColor{0xFFFFFFFF} : found.parts[part].flat;
}

// Red on the left, green on the right, an olive fill further down, with a smoothed edge: a
// column of red-green blends between the two, and half-transparent pixels around the red.
QImage SmoothedFlats() {
  // A new QImage has uninitialised pixels, so the transparent fill is needed before the shapes are
  // drawn.
  QImage flats(12, 10, QImage::Format_ARGB32);
  flats.fill(Qt::transparent);
  for (int y = 1; y < 5; ++y) {
    for (int x = 1; x < 5; ++x) flats.setPixel(x, y, kRed);
    flats.setPixel(5, y, qRgb(140, 90, 48));  // a blend that comes nearer the olive than the red
    for (int x = 6; x < 11; ++x) flats.setPixel(x, y, kGreen);
    flats.setPixel(0, y, qRgba(200, 30, 40, 100));
  }
  for (int y = 7; y < 10; ++y) {
    for (int x = 6; x < 11; ++x) flats.setPixel(x, y, kOlive);
  }
  flats.setPixel(2, 8, qRgba(60, 160, 70, 40));  // a stray pixel, far from every fill
  return flats;
}

TEST(CharacterPartsTest, EachFlatColourIsAPartAndEdgePixelsGoToTheNearestPartBeside) {
  const CharacterParts found = FindCharacterParts(SmoothedFlats());
  // Stops the test here if the count is wrong, since the lines below index three parts. Their
  // order is that in which the rows, read from the top, first meet them, not that of size: the
  // fills have 16, 20 and 15 pixels.
  ASSERT_EQ(found.parts.size(), 3u);
  EXPECT_EQ(found.parts[0].flat, FlatOf(kRed));
  EXPECT_EQ(found.parts[1].flat, FlatOf(kGreen));
  EXPECT_EQ(found.parts[2].flat, FlatOf(kOlive));
  struct Case {
    const char* name;
    int x;
    int y;
    TColor flat;
  };
  // The blend (140, 90, 48) has a squared RGB distance of 504 to the olive, 7264 to the red and
  // 16544 to the green. The olive would win if fills that do not touch the pixel were let in.
  const Case cases[] = {
      {"inside a fill", 2, 2, FlatOf(kRed)},
      {"a fill's own colour at its edge", 4, 1, FlatOf(kRed)},
      {"a blend goes to the nearer of the fills beside it, not to the olive", 5, 2, FlatOf(kRed)},
      {"a half-transparent edge pixel", 0, 3, FlatOf(kRed)},
      {"a pixel far from every fill goes to the nearest part of all", 2, 8, FlatOf(kGreen)},
      {"a wholly transparent pixel goes to no part", 11, 0, TColor{0xFFFFFFFF}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FlatAt(found, c.x, c.y), c.flat);
  }
  // The red fill, the four blends and the four half-transparent pixels make 24. The stray pixel
  // adds 0, as it went to the green.
  EXPECT_EQ(found.parts[0].pixels, 4 * 4 + 4 + 4 + 0);
}

TEST(CharacterPartsTest, PicturesWithoutPartsOrWithTooManyAreRefused) {
  QImage bare(8, 8, QImage::Format_ARGB32);
  bare.fill(Qt::transparent);
  // 195 columns in blocks of three give x / 3 from 0 to 64, which is 65 colors, one more than
  // allowed. The blocks are 3 by 3 because thin strips, like the blend column above, do not count
  // as fills.
  QImage speckled(3 * 65, 3, QImage::Format_ARGB32);
  for (int x = 0; x < speckled.width(); ++x) {
    for (int y = 0; y < 3; ++y) speckled.setPixel(x, y, qRgb(x / 3, 0, 0));
  }
  EXPECT_EQ(MessageOf<FormatLimitError>([&] { FindCharacterParts(bare); }),
            "下塗りの絵にパーツがありません: 不透明な一色で塗られた所がありません");
  EXPECT_EQ(MessageOf<FormatLimitError>([&] { FindCharacterParts(speckled); }),
            "下塗りの絵に一色で塗られた色が 65 色あります。パーツは 64 個までです");
  const ScopedMessageLanguage english(MessageLanguage::kEnglish);
  EXPECT_EQ(MessageOf<FormatLimitError>([&] { FindCharacterParts(speckled); }),
            "The flats picture fills areas with 65 colors; a character has at most 64 parts");
}

ColorSet SetOfSurface(TColor surface, std::vector<TColor> parts = {}) {
  ColorSet set;
  set.surfaceColor = surface;
  set.parts = std::move(parts);
  return set;
}

TEST(CharacterPartsTest, PartsTakeTheirNamedSetOrTheNearestSurfaceInOkLab) {
  const std::vector<CharacterPart> parts{{FlatOf(kRed)}, {FlatOf(kGreen)}, {FlatOf(kOlive)}};
  const TColor darkRed = MakeColor(150, 20, 30);
  const TColor lightGreen = MakeColor(90, 220, 100);
  const TColor brown = MakeColor(110, 80, 40);
  struct Case {
    const char* name;
    std::vector<ColorSet> sets;
    std::vector<std::size_t> expected;
  };
  // The expected list gives a set index for each part in the order red, green, olive. A set may
  // serve several parts, and naming one part does not keep it from others: in the third case green
  // still goes to the brown set, which names olive. There olive goes to the dark red set, although
  // brown is nearer, because the first naming wins.
  const Case cases[] = {
      {"nearest surfaces",
       {SetOfSurface(lightGreen), SetOfSurface(darkRed), SetOfSurface(brown)},
       {1, 0, 2}},
      {"a set that names a part takes it",
       {SetOfSurface(darkRed), SetOfSurface(lightGreen, {FlatOf(kRed)}), SetOfSurface(brown)},
       {1, 1, 2}},
      {"the first set naming a part wins",
       {SetOfSurface(darkRed, {FlatOf(kOlive)}), SetOfSurface(brown, {FlatOf(kOlive)})},
       {0, 1, 0}},
      {"the named set deleted, its part goes to the nearest left",
       {SetOfSurface(darkRed), SetOfSurface(brown)},
       {0, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SetsOfParts(parts, c.sets), c.expected);
  }
}

}  // namespace
}  // namespace tintfolio
