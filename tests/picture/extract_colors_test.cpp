/*
 * Checks that ExtractColors reduces a picture to at most the number of colours asked for, widest
 * area first, repeatably and without fully transparent pixels. ExtractedColorSets is then held to
 * the same colours in the same order, with a name and the given shading added to each.
 */
#include "picture/extract_colors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "color/color_text.h"
#include "tests/support/picture_files.h"

namespace tintfolio {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// A large picture is sampled on a grid, which must not blend or lose any block.
TEST(ExtractColorsTest, SixFlatBlocksGiveBackTheirColorsWidestFirst) {
  for (const int scale : {1, 5}) {
    SCOPED_TRACE(scale);
    const QImage picture = SixBlockPicture(scale);
    EXPECT_THAT(ExtractColors(picture, 6), ElementsAreArray(SixBlockColorsWidestFirst()));
  }
}

TEST(ExtractColorsTest, TheSamePictureAndCountGiveTheSameColors) {
  QImage picture(120, 80, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      // The product wraps past 255, so the picture holds far more than 8 different colours to
      // reduce.
      picture.setPixel(x, y, qRgb(x * 2, y * 3, (x * y) % 256));
    }
  }
  const std::vector<TColor> colors = ExtractColors(picture, 8);
  EXPECT_EQ(colors.size(), 8u);
  // The copy has its own pixel buffer, so equal results must come from equal pixels.
  EXPECT_EQ(ExtractColors(picture.copy(), 8), colors);
}

TEST(ExtractColorsTest, FullyTransparentPixelsAreNoColors) {
  QImage picture(20, 10, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  EXPECT_THAT(ExtractColors(picture, 8), ElementsAre());
  // Five opaque pixels among 200. One colour comes back although 8 are asked for, as there is no
  // other to fill the count.
  for (int x = 0; x < 5; ++x) picture.setPixel(x, 0, qRgba(10, 200, 30, 255));
  EXPECT_THAT(ExtractColors(picture, 8), ElementsAre(MakeColor(10, 200, 30)));
}

TEST(ExtractColorsTest, EachColorBecomesASurfaceNamedByItsHexShadedAsAsked) {
  ToneParams shading;
  shading.shadowYRatio = 0.5f;
  shading.shadeYRatio = 0.6f;
  shading.shadowHueOffset = -20;
  const std::vector<ColorSet> sets = ExtractedColorSets(SixBlockPicture(), 6, shading);
  const std::vector<TColor> colors = SixBlockColorsWidestFirst();
  // Stops on a mismatch, because the loop indexes both lists with one counter.
  ASSERT_EQ(sets.size(), colors.size());
  for (std::size_t i = 0; i < sets.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(sets[i].name, HexColorText(colors[i]));
    EXPECT_EQ(sets[i].surfaceColor, colors[i]);
    EXPECT_EQ(sets[i].params.shadowYRatio, 0.5f);
    EXPECT_EQ(sets[i].params.shadeYRatio, 0.6f);
    EXPECT_EQ(sets[i].params.shadowHueOffset, -20);
  }
}

}  // namespace
}  // namespace tintfolio
