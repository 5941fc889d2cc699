/*
 * Composes a two-pixel picture from grey weight masks, three tones and an ink list, and compares
 * single pixels with exact colours. Tones are laid one over another, ink goes on top of them, and
 * the result is shown as the chosen colour vision sees it. Ink is put on the left pixel alone, so
 * the right one shows what the same call gives without it.
 */
#include "picture/preview_composition.h"

#include <gtest/gtest.h>

#include <QImage>

#include "color/tones.h"
#include "tests/editor/pixel.h"

namespace tintfolio {
namespace {

QImage Grey(int weight) {
  QImage mask(2, 1, QImage::Format_RGB888);
  mask.fill(QColor(weight, weight, weight));
  return mask;
}

QImage LineArt(QColor color) {
  QImage lines(2, 1, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised memory, so the right pixel is transparent only through this
  // fill.
  lines.fill(Qt::transparent);
  lines.setPixelColor(0, 0, color);
  return lines;
}

constexpr std::array<TColor, 3> kTones{MakeColor(250, 200, 150), MakeColor(200, 100, 50),
                                       MakeColor(100, 40, 20)};

TEST(ComposePreviewTest, DrawsLineArtOverTheTonesAndShowsTheVision) {
  struct Case {
    const char* name;
    QColor line;
    ColorVision vision;
    TColor expected;
  };
  const Case cases[] = {
      {"opaque line", QColor(10, 20, 30), ColorVision::kNormal, MakeColor(10, 20, 30)},
      // 250 * 127 / 255 = 124.5, 200 * 127 / 255 = 99.6, 150 * 127 / 255 = 74.7, rounded.
      {"half-alpha black line", QColor(0, 0, 0, 128), ColorVision::kNormal,
       MakeColor(125, 100, 75)},
      {"no line art at the pixel", QColor(0, 0, 0, 0), ColorVision::kNormal, kTones[kSurface]},
      {"the vision applies to the whole picture", QColor(0, 0, 0, 0), ColorVision::kDeutan,
       SeenWith(ColorVision::kDeutan, kTones[kSurface])},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // InkOf leaves out wholly transparent pixels, so the two cases with alpha 0 compose with an
    // empty ink list.
    const ComposableMasks masks(
        PreviewMasks{Grey(255), Grey(255), Grey(255), InkOf(LineArt(c.line))});
    QImage picture;
    ComposePreview(masks, kTones, GreyColor(192), c.vision, picture);
    EXPECT_EQ(PixelAt(picture, 0, 0), c.expected);
    EXPECT_EQ(PixelAt(picture, 1, 0), SeenWith(c.vision, kTones[kSurface]));
  }
}

TEST(ComposePreviewTest, LaysTheTonesInTheirOrderWithoutLineArt) {
  // Shade and shadow both cover the pixel fully: shadow must hide shade, and surface at weight 0
  // must leave shadow as it is.
  const ComposableMasks masks(PreviewMasks{Grey(255), Grey(255), Grey(0), {}});
  QImage picture;
  ComposePreview(masks, kTones, GreyColor(192), ColorVision::kNormal, picture);
  EXPECT_EQ(PixelAt(picture, 0, 0), kTones[kShadow]);
}

}  // namespace
}  // namespace tintfolio
