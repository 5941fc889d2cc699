/*
 * Checks which pixels SampleColors takes from a picture and in what order. A small picture is
 * taken whole, less the pixels with alpha 0; a larger one is thinned to a grid whose size must lie
 * close under kMostColorSamples; one with nothing visible gives an empty list.
 */
#include "picture/color_samples.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace tintfolio {
namespace {

using testing::ElementsAre;

TEST(ColorSamplesTest, TakesEveryPixelOfASmallPictureRowByRowWithoutFullyTransparentOnes) {
  QImage picture(3, 2, QImage::Format_ARGB32);
  picture.setPixel(0, 0, qRgba(1, 2, 3, 255));
  picture.setPixel(1, 0, qRgba(4, 5, 6, 0));
  // Alpha 1 is the faintest pixel that still counts.
  picture.setPixel(2, 0, qRgba(7, 8, 9, 1));
  picture.setPixel(0, 1, qRgba(10, 11, 12, 128));
  picture.setPixel(1, 1, qRgba(13, 14, 15, 0));
  picture.setPixel(2, 1, qRgba(16, 17, 18, 255));
  EXPECT_THAT(SampleColors(picture), ElementsAre(MakeColor(1, 2, 3), MakeColor(7, 8, 9),
                                                 MakeColor(10, 11, 12), MakeColor(16, 17, 18)));
}

// Whatever the shape, no more than the limit, and not much fewer: the grid is as fine as the
// limit allows.
TEST(ColorSamplesTest, TakesAGridOfAtMostTheLimitFromALargePicture) {
  struct Case {
    const char* name;
    QSize size;
  };
  const Case cases[] = {
      {"exactly the limit", {500, 500}},
      {"just past the limit", {501, 500}},
      {"wide", {3000, 400}},
      {"tall", {7, 100'000}},
      {"one row", {600'000, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An opaque format, so that no pixel drops out as transparent and the size counts grid points
    // alone.
    QImage picture(c.size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const std::size_t samples = SampleColors(picture).size();
    EXPECT_LE(samples, kMostColorSamples);
    // A step of 2 both ways over 501 × 500 would give 251 × 250 = 62,750 samples, far below this
    // bound.
    EXPECT_GE(samples, kMostColorSamples * 99 / 100);
  }
}

TEST(ColorSamplesTest, ATransparentPictureHasNoColors) {
  QImage picture(40, 30, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  EXPECT_THAT(SampleColors(picture), ElementsAre());
}

}  // namespace
}  // namespace tintfolio
