#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "resources/pictures.h"

namespace tintfolio {
namespace {

constexpr int kSurfaceHard = 0;
constexpr int kShadowHard = 1;
constexpr int kSphere = 2;
constexpr int kSurfaceSoft = 3;
constexpr int kShadowSoft = 4;

int WeightAt(const QImage& mask, int x, int y) { return qBlue(mask.pixel(x, y)); }

// Distance of pixel (x, y)'s centre from a point.
double Distance(int x, int y, double cx, double cy) {
  return std::hypot(x + 0.5 - cx, y + 0.5 - cy);
}

TEST(PreviewMaskPictureTest, AllAreOpaqueGreysOfTheMaskSize) {
  for (int index = 0; index < 5; ++index) {
    SCOPED_TRACE(index);
    const QImage mask = PreviewMaskPicture(index);
    ASSERT_EQ(mask.size(), QSize(160, 160));
    EXPECT_FALSE(mask.hasAlphaChannel());
    for (int y = 0; y < 160; ++y) {
      for (int x = 0; x < 160; ++x) {
        const QRgb pixel = mask.pixel(x, y);
        ASSERT_TRUE(qRed(pixel) == qBlue(pixel) && qGreen(pixel) == qBlue(pixel)) << x << "," << y;
      }
    }
  }
}

// A hard shape is full wherever a pixel lies half a pixel inside its disc and inside the sphere,
// and empty wherever it lies half a pixel outside its disc or a pixel outside the sphere (its
// outline reaches beyond the sphere by under a pixel); only the edge between is graded.
TEST(PreviewMaskPictureTest, HardShapesFollowTheirDiscs) {
  struct Case {
    const char* name;
    int index;
    double cx;
    double cy;
    double radius;
  };
  const Case cases[] = {
      {"surface cap", kSurfaceHard, 59.25, 53.25, 61.2},
      {"shadow body", kShadowHard, 75, 69, 78},
      {"the sphere", kSphere, 80, 80, 78},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage mask = PreviewMaskPicture(c.index);
    for (int y = 0; y < 160; ++y) {
      for (int x = 0; x < 160; ++x) {
        const double fromCentre = Distance(x, y, c.cx, c.cy);
        const double fromSphere = Distance(x, y, 80, 80);
        if (fromCentre <= c.radius - 0.5 && fromSphere <= 77.5) {
          ASSERT_EQ(WeightAt(mask, x, y), 255) << x << "," << y;
        }
        if (fromCentre >= c.radius + 0.5 || fromSphere >= 79.5) {
          ASSERT_EQ(WeightAt(mask, x, y), 0) << x << "," << y;
        }
      }
    }
  }
}

// A mask of another side is drawn at that side: its shapes scale with it, and their edges stay
// graded over about one pixel of the new side rather than over an enlarged pixel.
TEST(PreviewMaskPictureTest, MasksOfAnotherSideScaleTheirShapesAndKeepSharpEdges) {
  struct Case {
    const char* name;
    int side;
  };
  const Case cases[] = {{"the default side", 160}, {"larger", 320}, {"in between", 251}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double scale = c.side / 160.0;
    const double centre = 80 * scale;
    const double radius = 78 * scale;
    for (int index = 0; index < 5; ++index) {
      ASSERT_EQ(PreviewMaskPicture(index, c.side).size(), QSize(c.side, c.side)) << index;
    }
    const QImage sphere = PreviewMaskPicture(kSphere, c.side);
    for (int y = 0; y < c.side; ++y) {
      for (int x = 0; x < c.side; ++x) {
        const double distance = Distance(x, y, centre, centre);
        if (distance <= radius - 0.5) {
          ASSERT_EQ(WeightAt(sphere, x, y), 255) << x << "," << y;
        }
        if (distance >= radius + 0.5) {
          ASSERT_EQ(WeightAt(sphere, x, y), 0) << x << "," << y;
        }
      }
    }
    // The cap is full up and to the left of the centre and gone below it.
    const QImage cap = PreviewMaskPicture(kSurfaceHard, c.side);
    EXPECT_EQ(WeightAt(cap, static_cast<int>(59 * scale), static_cast<int>(53 * scale)), 255);
    EXPECT_EQ(WeightAt(cap, static_cast<int>(120 * scale), static_cast<int>(140 * scale)), 0);
  }
}

TEST(PreviewMaskPictureTest, HardCapAndBodyReachOverTheSphereEdge) {
  const QImage sphere = PreviewMaskPicture(kSphere);
  for (int index : {kSurfaceHard, kShadowHard}) {
    SCOPED_TRACE(index);
    const QImage mask = PreviewMaskPicture(index);
    bool reachesBeyond = false;
    for (int y = 0; y < 160; ++y) {
      for (int x = 0; x < 160; ++x) {
        reachesBeyond = reachesBeyond || WeightAt(mask, x, y) > WeightAt(sphere, x, y);
      }
    }
    EXPECT_TRUE(reachesBeyond);
  }
}

TEST(PreviewMaskPictureTest, HardShadowLeavesACrescentAlongTheLowerRightRim) {
  const QImage shadow = PreviewMaskPicture(kShadowHard);
  const QImage sphere = PreviewMaskPicture(kSphere);
  EXPECT_EQ(WeightAt(shadow, 130, 130), 0);
  EXPECT_EQ(WeightAt(sphere, 130, 130), 255);
  EXPECT_EQ(WeightAt(shadow, 30, 30), 255);
}

TEST(PreviewMaskPictureTest, SoftPicturesMatchTheirTellingValues) {
  struct Case {
    const char* name;
    int index;
    int x;
    int y;
    int weight;
  };
  const Case cases[] = {
      {"surface diagonal 24", kSurfaceSoft, 24, 24, 82},
      {"surface diagonal 32", kSurfaceSoft, 32, 32, 252},
      {"surface diagonal 48", kSurfaceSoft, 48, 48, 246},
      {"surface diagonal 56", kSurfaceSoft, 56, 56, 235},
      {"surface diagonal 64", kSurfaceSoft, 64, 64, 187},
      {"surface diagonal 72", kSurfaceSoft, 72, 72, 94},
      {"surface diagonal 80", kSurfaceSoft, 80, 80, 24},
      {"surface diagonal 88", kSurfaceSoft, 88, 88, 3},
      {"surface diagonal 104", kSurfaceSoft, 104, 104, 0},
      {"surface column 8", kSurfaceSoft, 80, 8, 254},
      {"surface column 16", kSurfaceSoft, 80, 16, 254},
      {"surface column 24", kSurfaceSoft, 80, 24, 254},
      {"surface column 40", kSurfaceSoft, 80, 40, 243},
      {"surface column 56", kSurfaceSoft, 80, 56, 181},
      {"surface column 64", kSurfaceSoft, 80, 64, 123},
      {"surface column 72", kSurfaceSoft, 80, 72, 63},
      {"surface column 80", kSurfaceSoft, 80, 80, 24},
      {"surface column 96", kSurfaceSoft, 80, 96, 2},
      {"surface column 112", kSurfaceSoft, 80, 112, 0},
      {"surface column 136", kSurfaceSoft, 80, 136, 0},
      {"surface column 152", kSurfaceSoft, 80, 152, 0},
      {"surface row near 40", kSurfaceSoft, 40, 80, 99},
      {"shadow diagonal 24", kShadowSoft, 24, 24, 83},
      {"shadow diagonal 32", kShadowSoft, 32, 32, 255},
      {"shadow diagonal 56", kShadowSoft, 56, 56, 255},
      {"shadow diagonal 88", kShadowSoft, 88, 88, 255},
      {"shadow diagonal 96", kShadowSoft, 96, 96, 253},
      {"shadow diagonal 104", kShadowSoft, 104, 104, 247},
      {"shadow diagonal 112", kShadowSoft, 112, 112, 198},
      {"shadow diagonal 120", kShadowSoft, 120, 120, 61},
      {"shadow diagonal 128", kShadowSoft, 128, 128, 0},
      {"shadow diagonal 136", kShadowSoft, 136, 136, 0},
      {"shadow column 8", kShadowSoft, 80, 8, 255},
      {"shadow column 48", kShadowSoft, 80, 48, 255},
      {"shadow column 88", kShadowSoft, 80, 88, 255},
      {"shadow column 104", kShadowSoft, 80, 104, 247},
      {"shadow column 120", kShadowSoft, 80, 120, 216},
      {"shadow column 128", kShadowSoft, 80, 128, 161},
      {"shadow column 136", kShadowSoft, 80, 136, 80},
      {"shadow column 144", kShadowSoft, 80, 144, 5},
      {"shadow column 152", kShadowSoft, 80, 152, 0},
      {"shadow row 8", kShadowSoft, 8, 80, 246},
      {"shadow row 40", kShadowSoft, 40, 80, 255},
      {"shadow row 80", kShadowSoft, 80, 80, 255},
      {"shadow row 120", kShadowSoft, 120, 80, 255},
      {"shadow row 128", kShadowSoft, 128, 80, 249},
      {"shadow row 136", kShadowSoft, 136, 80, 213},
      {"shadow row 144", kShadowSoft, 144, 80, 117},
      {"shadow row 152", kShadowSoft, 152, 80, 0},
  };
  const QImage masks[] = {PreviewMaskPicture(kSurfaceSoft), PreviewMaskPicture(kShadowSoft)};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(WeightAt(masks[c.index - kSurfaceSoft], c.x, c.y), c.weight, 6);
  }
}

TEST(PreviewMaskPictureTest, SoftSurfaceStaysDimAlongTheMiddleRow) {
  const QImage mask = PreviewMaskPicture(kSurfaceSoft);
  int brightest = 0;
  int brightestAt = 0;
  for (int x = 0; x < 160; ++x) {
    if (WeightAt(mask, x, 80) > brightest) {
      brightest = WeightAt(mask, x, 80);
      brightestAt = x;
    }
  }
  EXPECT_NEAR(brightest, 99, 6);
  EXPECT_NEAR(brightestAt, 40, 8);
}

}  // namespace
}  // namespace tintfolio
