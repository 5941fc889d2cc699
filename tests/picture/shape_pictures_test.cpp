#include "picture/shape_pictures.h"

#include <gtest/gtest.h>

#include "picture/shading_masks.h"

namespace tintfolio {
namespace {

struct ToneCounts {
  int background = 0;
  int shade = 0;
  int shadow = 0;
  int surface = 0;
};

// How many pixels the hard masks give to each layer, by the topmost layer that covers them.
ToneCounts CountTones(const ShapePicture& shape) {
  const PreviewMasks masks =
      ShadingPictureMasks(shape.shading, QImage(), shape.shading.size(), {}, false);
  ToneCounts counts;
  for (int y = 0; y < shape.shading.height(); ++y) {
    for (int x = 0; x < shape.shading.width(); ++x) {
      if (qBlue(masks.surface.pixel(x, y)) == 255) {
        ++counts.surface;
      } else if (qBlue(masks.shadow.pixel(x, y)) == 255) {
        ++counts.shadow;
      } else if (qBlue(masks.shade.pixel(x, y)) == 255) {
        ++counts.shade;
      } else if (qBlue(masks.shade.pixel(x, y)) == 0) {
        ++counts.background;
      }
    }
  }
  return counts;
}

int InkedPixels(const QImage& lineArt) {
  int inked = 0;
  for (int y = 0; y < lineArt.height(); ++y) {
    for (int x = 0; x < lineArt.width(); ++x) inked += qAlpha(lineArt.pixel(x, y)) > 128;
  }
  return inked;
}

// Each shape shows every tone over a good part of itself, stands on a transparent ground, and
// has line art of its size.
TEST(ShapePicturesTest, ShowEveryToneOnTheirOwnGroundWithLineArt) {
  struct Case {
    const char* name;
    ShapePicture (*draw)();
  };
  const Case cases[] = {{"cloth fold", ClothFoldPicture}, {"head with hair", HeadWithHairPicture}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ShapePicture shape = c.draw();
    ASSERT_EQ(shape.lineArt.size(), shape.shading.size());
    const int area = shape.shading.width() * shape.shading.height();
    const ToneCounts counts = CountTones(shape);
    EXPECT_GT(counts.background, area / 10);
    EXPECT_GT(counts.shade, area / 50);
    EXPECT_GT(counts.shadow, area / 20);
    EXPECT_GT(counts.surface, area / 20);
    EXPECT_EQ(qAlpha(shape.shading.pixel(0, 0)), 0);
    EXPECT_GT(InkedPixels(shape.lineArt), area / 100);
    EXPECT_EQ(qAlpha(shape.lineArt.pixel(0, 0)), 0);
  }
}

}  // namespace
}  // namespace tintfolio
