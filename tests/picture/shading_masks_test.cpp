/*
 * Turns grey pictures of known level and alpha into shade, shadow and surface weights and checks
 * them to the exact value, with hard and soft steps. Two thresholds, given as fractions of 255,
 * decide where shadow and surface begin, and alpha scales what they give. Line art takes a
 * separate path into a list of ink pixels. Later tests check that the cached fitting agrees with
 * the direct computation and that the sphere's masks match stored pictures.
 */
#include "picture/shading_masks.h"

#include <gtest/gtest.h>

#include <QImage>

#include "resources/pictures.h"

namespace tintfolio {
namespace {

struct Weights {
  int shade;
  int shadow;
  int surface;
  friend bool operator==(const Weights&, const Weights&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Weights; without it a failure would print raw bytes.
void PrintTo(const Weights& w, std::ostream* out) {
  *out << "{" << w.shade << ", " << w.shadow << ", " << w.surface << "}";
}

Weights WeightsAt(const PreviewMasks& masks, int x, int y) {
  return {qBlue(masks.shade.pixel(x, y)), qBlue(masks.shadow.pixel(x, y)),
          qBlue(masks.surface.pixel(x, y))};
}

// Three by three gives the pixel at (1, 1) equal neighbours on all sides, so no edge affects its
// weight.
QImage Flat(int level, int alpha) {
  QImage picture(3, 3, QImage::Format_ARGB32);
  picture.fill(QColor(level, level, level, alpha));
  return picture;
}

TEST(ShadingMasksTest, WeighEachToneByLevelAndAlpha) {
  struct Case {
    const char* name;
    int level;
    int alpha;
    bool soft;
    Weights expected;
  };
  // The soft shadow step is symmetric about 85, a third of 255: levels 70 and 100 lie 15 to either
  // side, and their weights 15 and 240 add up to 255. Alpha scales the weight after the step: 211
  // * 128 / 255 = 105.9, rounded to 106.
  const Case cases[] = {
      {"dark, hard: shade only", 40, 255, false, {255, 0, 0}},
      {"middle, hard: shade and shadow", 128, 255, false, {255, 255, 0}},
      {"light, hard: all three", 220, 255, false, {255, 255, 255}},
      {"half alpha scales every weight", 220, 128, false, {128, 128, 128}},
      {"transparent weighs nothing", 220, 0, false, {0, 0, 0}},
      {"dark, soft: below the shadow's band", 40, 255, true, {255, 0, 0}},
      {"soft, low in the shadow's band", 70, 255, true, {255, 15, 0}},
      {"soft, high in the shadow's band", 100, 255, true, {255, 240, 0}},
      {"soft, just inside the surface's band", 150, 255, true, {255, 255, 1}},
      {"soft, in the surface's band", 180, 255, true, {255, 255, 211}},
      {"soft, in the band at half alpha", 180, 128, true, {128, 128, 106}},
      {"light, soft: above both bands", 220, 255, true, {255, 255, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PreviewMasks masks =
        ShadingPictureMasks(Flat(c.level, c.alpha), QImage(), QSize(3, 3), {}, c.soft);
    EXPECT_EQ(WeightsAt(masks, 1, 1), c.expected);
    EXPECT_TRUE(masks.ink.empty());
  }
}

TEST(ShadingMasksTest, MovedThresholdsMoveTheSteps) {
  // 0.1 * 255 = 25.5 and 0.45 * 255 = 114.75 both lie under 128, so surface is reached as well;
  // with the default thresholds this level stops at shadow.
  const PreviewMasks masks = ShadingPictureMasks(Flat(128, 255), QImage(), QSize(3, 3),
                                                 {.lower = 0.1, .upper = 0.45}, false);
  EXPECT_EQ(WeightsAt(masks, 1, 1), (Weights{255, 255, 255}));
}

// A ramp rising 10 levels a pixel crosses the threshold 89.25 inside pixel 9: that pixel is
// partly covered, its neighbours not at all or wholly.
TEST(ShadingMasksTest, AHardStepIsAntiAliasedWhereTheLevelCrossesIt) {
  QImage ramp(20, 1, QImage::Format_RGB32);
  for (int x = 0; x < 20; ++x) ramp.setPixel(x, 0, qRgb(10 * x, 10 * x, 10 * x));
  // The upper threshold, 0.99 * 255 = 252.45, lies above the ramp's highest level, 190, which
  // keeps surface at 0.
  const PreviewMasks masks =
      ShadingPictureMasks(ramp, QImage(), ramp.size(), {.lower = 0.35, .upper = 0.99}, false);
  EXPECT_EQ(WeightsAt(masks, 8, 0), (Weights{255, 0, 0}));
  // Pixel 9 has level 90, 0.75 above the threshold, and the ramp rises 10 a pixel: 0.5 + 0.75 / 10
  // = 0.575, and 0.575 * 255 = 146.6, rounded to 147.
  EXPECT_EQ(WeightsAt(masks, 9, 0), (Weights{255, 147, 0}));
  EXPECT_EQ(WeightsAt(masks, 10, 0), (Weights{255, 255, 0}));
}

// Flat blocks keep exact weights up to their edges, also where they meet a transparent area
// or the anti-aliased pixel between two blocks; that pixel (174, over the threshold 170 by a
// tenth of the 46 levels to either side) is partly surface.
TEST(ShadingMasksTest, HardBlocksStayExactUpToTheirEdges) {
  const QRgb columns[] = {qRgba(40, 40, 40, 255),    qRgba(40, 40, 40, 255),
                          qRgba(128, 128, 128, 255), qRgba(128, 128, 128, 255),
                          qRgba(174, 174, 174, 255), qRgba(220, 220, 220, 255),
                          qRgba(220, 220, 220, 255), qRgba(0, 0, 0, 0)};
  QImage blocks(8, 2, QImage::Format_ARGB32);
  for (int x = 0; x < 8; ++x) {
    for (int y = 0; y < 2; ++y) blocks.setPixel(x, y, columns[x]);
  }
  const PreviewMasks masks = ShadingPictureMasks(blocks, QImage(), blocks.size(), {}, false);
  // For the fifth column, 0.5 + 4 / 46 = 0.587, times 255 gives 149.7, rounded to 150. The last
  // column is black as well as transparent, and its neighbour must still weigh 255.
  const Weights expected[] = {{255, 0, 0},     {255, 0, 0},     {255, 255, 0},   {255, 255, 0},
                              {255, 255, 150}, {255, 255, 255}, {255, 255, 255}, {0, 0, 0}};
  for (int x = 0; x < 8; ++x) EXPECT_EQ(WeightsAt(masks, x, 1), expected[x]) << "at " << x;
}

TEST(ShadingMasksTest, FitsPictureAndLineArtIntoTheSize) {
  QImage wide(2, 1, QImage::Format_RGB32);
  wide.fill(Qt::white);
  QImage lines(2, 1, QImage::Format_ARGB32);
  lines.fill(QColor(0, 0, 0, 255));
  // Two by one is scaled by 2 to four by two and centred in the square, which leaves rows 0 and 3
  // empty.
  const PreviewMasks masks = ShadingPictureMasks(wide, lines, QSize(4, 4), {}, false);
  for (int y = 0; y < 4; ++y) {
    const bool inside = y == 1 || y == 2;
    SCOPED_TRACE(y);
    EXPECT_EQ(WeightsAt(masks, 0, y), inside ? (Weights{255, 255, 255}) : (Weights{0, 0, 0}));
  }
  std::vector<int> inked;
  for (const InkPixel& pixel : masks.ink) {
    EXPECT_EQ(pixel.color, qRgba(0, 0, 0, 255));
    inked.push_back(pixel.offset);
  }
  // An offset is y * width + x in the fitted size, so rows 1 and 2 at a width of 4 give 4 to 11,
  // in ascending order.
  EXPECT_EQ(inked, (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 11}));
}

// A large picture is fitted once per preview size, not again at every step of a threshold; the
// masks are those of the picture itself.
TEST(ShadingMasksTest, AFittedShadingIsFittedOncePerSizeAndGivesThePicturesMasks) {
  QImage ramp(600, 400, QImage::Format_ARGB32);
  for (int y = 0; y < ramp.height(); ++y) {
    for (int x = 0; x < ramp.width(); ++x)
      ramp.setPixel(x, y, qRgba(x % 256, x % 256, x % 256, 255));
  }
  QImage lines(600, 400, QImage::Format_ARGB32);
  lines.fill(Qt::transparent);
  lines.setPixel(300, 200, qRgba(0, 0, 0, 255));
  FittedShading fitted(ramp, lines);
  const QSize size(120, 90);
  // A copied QImage keeps its cacheKey while it shares the same data, and a newly made one gets
  // another, so equal keys show that the fitted picture was reused.
  const qint64 first = fitted.FittedShadingAt(size).cacheKey();
  struct Case {
    const char* name;
    ShadingThresholds thresholds;
    bool soft;
  };
  const Case cases[] = {
      {"soft", {1.0 / 3, 2.0 / 3}, true}, {"hard", {0.2, 0.5}, false}, {"moved", {0.4, 0.9}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PreviewMasks masks = fitted.Masks(size, c.thresholds, c.soft);
    const PreviewMasks expected = PaintingMasks(ramp, lines, size, c.thresholds, c.soft);
    EXPECT_EQ(masks.shade, expected.shade);
    EXPECT_EQ(masks.shadow, expected.shadow);
    EXPECT_EQ(masks.surface, expected.surface);
    EXPECT_EQ(masks.ink.size(), expected.ink.size());
    EXPECT_EQ(fitted.FittedShadingAt(size).cacheKey(), first) << "fitted again";
  }
  EXPECT_NE(fitted.FittedShadingAt(QSize(60, 45)).cacheKey(), first);
}

TEST(ShadingMasksTest, InkIsEveryPixelNotWhollyTransparentPremultiplied) {
  QImage lines(3, 2, QImage::Format_ARGB32);
  lines.fill(Qt::transparent);
  lines.setPixel(1, 0, qRgba(200, 100, 0, 128));
  lines.setPixel(2, 1, qRgba(10, 20, 30, 255));
  // At a width of 3, (1, 0) has offset 1 and (2, 1) has 1 * 3 + 2 = 5. Premultiplying leaves an
  // opaque colour as it is, so the second needs no conversion.
  EXPECT_EQ(InkOf(lines), (std::vector<InkPixel>{{1, qPremultiply(qRgba(200, 100, 0, 128))},
                                                 {5, qRgba(10, 20, 30, 255)}}));
}

TEST(ShadingMasksTest, TheSphereMasksAreTheWindowsPicturesAtTheirSize) {
  const PreviewMasks hard = SphereMasks(QSize(160, 160), false);
  const PreviewMasks soft = SphereMasks(QSize(160, 160), true);
  // Centre: inside the shadow body and the lit cap; lower-right rim: shade only.
  EXPECT_EQ(WeightsAt(hard, 60, 55), (Weights{255, 255, 255}));
  EXPECT_EQ(WeightsAt(hard, 133, 133), (Weights{255, 0, 0}));
  EXPECT_EQ(WeightsAt(hard, 2, 2), (Weights{0, 0, 0}));
  // QImage equality includes the format, so the stored picture is first brought to the 8-bit grey
  // of the masks.
  EXPECT_EQ(soft.surface, PreviewMaskPicture(3).convertToFormat(QImage::Format_Grayscale8));
  EXPECT_EQ(hard.shadow, PreviewMaskPicture(1).convertToFormat(QImage::Format_Grayscale8));
  EXPECT_TRUE(soft.ink.empty());
  EXPECT_EQ(SphereMasks(QSize(320, 320), true).shade.size(), QSize(320, 320));
}

}  // namespace
}  // namespace tintfolio
