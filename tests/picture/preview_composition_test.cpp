#include "picture/preview_composition.h"

#include <gtest/gtest.h>

#include <QImage>
#include <random>

#include "color/tones.h"
#include "picture/preview_blend.h"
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
    const PreviewMasks masks{Grey(255), Grey(255), Grey(255), InkOf(LineArt(c.line))};
    QImage picture;
    ComposePreview(masks, kTones, GreyColor(192), c.vision, picture);
    EXPECT_EQ(PixelAt(picture, 0, 0), c.expected);
    EXPECT_EQ(PixelAt(picture, 1, 0), SeenWith(c.vision, kTones[kSurface]));
  }
}

TEST(ComposePreviewTest, LaysTheTonesInTheirOrderWithoutLineArt) {
  const PreviewMasks masks{Grey(255), Grey(255), Grey(0), {}};
  QImage picture;
  ComposePreview(masks, kTones, GreyColor(192), ColorVision::kNormal, picture);
  EXPECT_EQ(PixelAt(picture, 0, 0), kTones[kShadow]);
}

// The composition lays the tones exactly as the window's preview blend does, for any weights,
// also in rows whose length is no multiple of a vector's and beside bare pixels it skips.
TEST(ComposePreviewTest, BlendsExactlyAsThePreviewBlend) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> level(0, 255);
  auto randomColor = [&] { return MakeColor(level(random), level(random), level(random)); };
  // Each mask bare for a few pixels at either end of its rows, as a picture on a bare ground.
  auto randomMask = [&] {
    QImage mask(37, 5, QImage::Format_Grayscale8);
    const int bareLeft = level(random) % 8;
    const int bareRight = level(random) % 8;
    for (int y = 0; y < mask.height(); ++y) {
      for (int x = 0; x < mask.width(); ++x) {
        const bool bare = x < bareLeft || x >= mask.width() - bareRight;
        mask.scanLine(y)[x] = bare ? 0 : static_cast<uchar>(level(random));
      }
    }
    return mask;
  };
  for (int round = 0; round < 32; ++round) {
    SCOPED_TRACE(round);
    const PreviewMasks masks{randomMask(), randomMask(), randomMask(), {}};
    const std::array<TColor, 3> tones{randomColor(), randomColor(), randomColor()};
    const TColor background = randomColor();
    QImage composed;
    ComposePreview(masks, tones, background, ColorVision::kNormal, composed);
    QImage blended;
    const PreviewMask shade(masks.shade);
    const PreviewMask shadow(masks.shadow);
    const PreviewMask surface(masks.surface);
    BlendPreview(background, {tones[kShade], shade}, {tones[kShadow], shadow},
                 {tones[kSurface], surface}, blended);
    ASSERT_EQ(composed.size(), blended.size());
    EXPECT_EQ(composed, blended.convertToFormat(QImage::Format_RGB32));
  }
}

}  // namespace
}  // namespace tintfolio
