/*
 * Checks BlendPreview, which lays three tones over a background, in the order shade, shadow,
 * surface, each weighted by a mask picture. Small cases pin down single rules: the order, the
 * rounding after each layer, the byte that serves as weight and the size of the result. Two
 * broader tests compare whole pictures with LiteralBlend, the plain formula for one channel, so a
 * faster way of blending has to agree with it to the last level.
 */
#include "picture/preview_blend.h"

#include <gtest/gtest.h>

#include <QImage>
#include <random>

#include "tests/editor/pixel.h"

namespace tintfolio {
namespace {

// A single pixel is enough where one weight is tested; tests that need an even mask of another
// size scale it up.
QImage Mask(int weight) {
  QImage mask(1, 1, QImage::Format_RGB888);
  mask.fill(QColor(weight, weight, weight));
  return mask;
}

// One tone laid through one mask picture.
struct Layer {
  TColor tone;
  QImage mask;
};

// Wraps the three pictures as masks and blends them into a picture that starts out null, so
// BlendPreview has to give it both size and format. The masks are named locals and so last through
// the call.
QImage Blended(TColor background, const Layer& shade, const Layer& shadow, const Layer& surface) {
  const PreviewMask shadeMask(shade.mask);
  const PreviewMask shadowMask(shadow.mask);
  const PreviewMask surfaceMask(surface.mask);
  QImage picture;
  BlendPreview(background, {shade.tone, shadeMask}, {shadow.tone, shadowMask},
               {surface.tone, surfaceMask}, picture);
  return picture;
}

TEST(BlendPreviewTest, BlendsEachLayerInTurn) {
  struct Weights {
    int shade;
    int shadow;
    int surface;
  };
  struct Case {
    const char* name;
    TColor background;
    TColor shade;
    TColor shadow;
    TColor surface;
    Weights weights;
    TColor expected;
  };
  // The first case shows the rounding: ((0 - 192) * 128 + 192 * 255) / 255 = 24,384 / 255 = 95.6,
  // cut to 95. In the last one a weight of 51 is a fifth of 255, so red rises from 0 to 51, blue
  // falls from 255 to 204, and green stays because tone and background agree.
  const Case cases[] = {
      {"black shade at weight 128 over 192",
       GreyColor(192),
       GreyColor(0),
       GreyColor(50),
       GreyColor(60),
       {128, 0, 0},
       GreyColor(95)},
      {"no weight keeps the background",
       MakeColor(12, 34, 56),
       MakeColor(200, 0, 0),
       MakeColor(0, 200, 0),
       MakeColor(0, 0, 200),
       {0, 0, 0},
       MakeColor(12, 34, 56)},
      {"full surface shows exactly, whatever lies below",
       GreyColor(192),
       MakeColor(9, 8, 7),
       MakeColor(250, 1, 130),
       MakeColor(10, 200, 30),
       {200, 255, 255},
       MakeColor(10, 200, 30)},
      {"full shade alone",
       MakeColor(255, 255, 255),
       MakeColor(252, 86, 86),
       GreyColor(0),
       GreyColor(0),
       {255, 0, 0},
       MakeColor(252, 86, 86)},
      // 95 after the shade, (160 * 100 + 95 * 255) / 255 = 157 after the shadow,
      // ((10 - 157) * 50 + 157 * 255) / 255 = 128 after the surface.
      {"each step is stored as a byte before the next",
       GreyColor(192),
       GreyColor(0),
       GreyColor(255),
       GreyColor(10),
       {128, 100, 50},
       GreyColor(128)},
      {"channels blend on their own",
       MakeColor(0, 100, 255),
       MakeColor(255, 100, 0),
       GreyColor(0),
       GreyColor(0),
       {51, 0, 0},
       MakeColor(51, 100, 204)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage shade = Mask(c.weights.shade);
    const QImage shadow = Mask(c.weights.shadow);
    const QImage surface = Mask(c.weights.surface);
    const QImage picture =
        Blended(c.background, {c.shade, shade}, {c.shadow, shadow}, {c.surface, surface});
    ASSERT_EQ(picture.size(), QSize(1, 1));
    EXPECT_EQ(picture.format(), QImage::Format_RGB32);
    EXPECT_EQ(PixelAt(picture, 0, 0), c.expected);
  }
}

// Rows of a 3-pixel-wide 24-bit mask are padded to 12 bytes: each pixel must take its own weight.
TEST(BlendPreviewTest, TakesEachPixelsOwnWeight) {
  QImage weights(3, 2, QImage::Format_RGB888);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      // Gives the six pixels the weights 0, 40, 80, 120, 160 and 200, so a pixel that took a
      // neighbour's weight, or a padding byte, would show.
      const int weight = 40 * (x + 3 * y);
      weights.setPixel(x, y, qRgb(weight, weight, weight));
    }
  }
  const QImage none = Mask(0).scaled(3, 2);
  // A surface of 255 over black turns the weight into the result, as 255 * weight / 255 = weight;
  // the empty shade and shadow change nothing.
  const QImage picture =
      Blended(GreyColor(0), {GreyColor(0), none}, {GreyColor(0), none}, {GreyColor(255), weights});
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(PixelAt(picture, x, y), GreyColor(40 * (x + 3 * y)));
  }
}

// The weight is the blue byte even where a pixel of an otherwise grey mask is not grey.
TEST(BlendPreviewTest, TakesTheBlueOfAPixelThatIsNotGrey) {
  struct Case {
    const char* name;
    int x;
  };
  const Case cases[] = {{"first pixel", 0}, {"middle pixel", 2}, {"last pixel", 4}};
  const QImage none = Mask(0).scaled(5, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QImage weights = Mask(100).scaled(5, 1);
    weights.setPixel(c.x, 0, qRgb(100, 100, 200));
    const QImage picture = Blended(GreyColor(0), {GreyColor(0), none}, {GreyColor(0), none},
                                   {GreyColor(255), weights});
    for (int x = 0; x < 5; ++x) {
      // The other pixels are checked too, since the odd one must not change how its neighbours are
      // read.
      EXPECT_EQ(PixelAt(picture, x, 0), GreyColor(x == c.x ? 200 : 100)) << "at " << x;
    }
  }
}

TEST(BlendPreviewTest, CoversOnlyWhereEveryMaskHasAWeight) {
  // The smallest width comes from one mask and the smallest height from another, so the expected 1
  // × 1 matches none of the three sizes.
  const QImage wide = Mask(255).scaled(3, 1);
  const QImage tall = Mask(255).scaled(1, 2);
  const QImage square = Mask(255).scaled(2, 2);
  const QImage picture =
      Blended(GreyColor(0), {GreyColor(1), wide}, {GreyColor(2), tall}, {GreyColor(3), square});
  EXPECT_EQ(picture.size(), QSize(1, 1));
}

// The blend as written for one channel: ((tone - below) * weight + below * 255) / 255.
int LiteralBlend(int below, int tone, int weight) {
  // The sum equals tone * weight + below * (255 - weight), which is not negative for levels and
  // weights from 0 to 255, so the division rounds down. Weight 0 gives `below` and weight 255
  // gives `tone` exactly.
  return ((tone - below) * weight + below * 255) / 255;
}

TEST(BlendPreviewTest, MatchesTheLiteralFormulaForEveryWeightAndManyColors) {
  // A fixed seed, so that a failure comes back on the next run.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> level(0, 255);
  auto randomColor = [&] { return MakeColor(level(random), level(random), level(random)); };
  QImage shade(256, 8, QImage::Format_RGB888);
  QImage shadow(256, 8, QImage::Format_RGB888);
  QImage surface(256, 8, QImage::Format_RGB888);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 256; ++x) {
      const int w = level(random);
      const int v = level(random);
      // The shade's weight is the column, so each row covers 0 to 255 in full. It stands in blue
      // alone, which leaves this mask far from grey, while the other two masks are grey
      // throughout.
      shade.setPixel(x, y, qRgb(0, 0, x));
      shadow.setPixel(x, y, qRgb(w, w, w));
      surface.setPixel(x, y, qRgb(v, v, v));
    }
  }
  const PreviewMask shadeMask(shade);
  const PreviewMask shadowMask(shadow);
  const PreviewMask surfaceMask(surface);
  // Kept across the rounds, so from the second one on it holds old pixels that the next blend must
  // overwrite completely.
  QImage picture;
  for (int round = 0; round < 64; ++round) {
    const TColor background = randomColor();
    const TColor tones[3] = {randomColor(), randomColor(), randomColor()};
    BlendPreview(background, {tones[0], shadeMask}, {tones[1], shadowMask}, {tones[2], surfaceMask},
                 picture);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 256; ++x) {
        const int weights[3] = {qBlue(shade.pixel(x, y)), qBlue(shadow.pixel(x, y)),
                                qBlue(surface.pixel(x, y))};
        int channels[3] = {RedOf(background), GreenOf(background), BlueOf(background)};
        for (int layer = 0; layer < 3; ++layer) {
          const int toneChannels[3] = {RedOf(tones[layer]), GreenOf(tones[layer]),
                                       BlueOf(tones[layer])};
          for (int k = 0; k < 3; ++k) {
            // The result goes back into the same channel as a whole number, so the next layer
            // starts from the rounded value, as in a picture of bytes.
            channels[k] = LiteralBlend(channels[k], toneChannels[k], weights[layer]);
          }
        }
        // Stops at the first wrong pixel, as there are 64 × 2,048 = 131,072 comparisons.
        ASSERT_EQ(PixelAt(picture, x, y), MakeColor(channels[0], channels[1], channels[2]))
            << "round " << round << " at " << x << "," << y;
      }
    }
  }
}

// Runs of no weight and of full weight between blended pixels, and a row that is all one run,
// come out as the formula has them; a mask wider than the picture is cut at the picture's edge.
TEST(BlendPreviewTest, RunsOfClearAndFullWeightsMatchTheLiteralFormula) {
  // The first row changes between 0, 255 and weights in between, with runs of one and two pixels;
  // the second is a single run of full weight.
  const int rows[2][9] = {{0, 0, 255, 255, 128, 0, 255, 7, 255},
                          {255, 255, 255, 255, 255, 255, 255, 255, 255}};
  QImage surface(9, 2, QImage::Format_RGB888);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 9; ++x) surface.setPixel(x, y, qRgb(rows[y][x], rows[y][x], rows[y][x]));
  }
  // The narrowest mask, at 8 pixels against 9 for the others, so it sets the picture's width and
  // the last weight of both rows goes unused.
  const QImage shadow = Mask(100).scaled(8, 2);
  const TColor background = MakeColor(10, 20, 30);
  const TColor shadowTone = MakeColor(200, 150, 100);
  const TColor surfaceTone = MakeColor(0, 255, 60);
  const QImage picture = Blended(background, {GreyColor(0), Mask(0).scaled(9, 2)},
                                 {shadowTone, shadow}, {surfaceTone, surface});
  ASSERT_EQ(picture.size(), QSize(8, 2));
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 8; ++x) {
      int channels[3] = {RedOf(background), GreenOf(background), BlueOf(background)};
      const int shadowChannels[3] = {RedOf(shadowTone), GreenOf(shadowTone), BlueOf(shadowTone)};
      const int surfaceChannels[3] = {RedOf(surfaceTone), GreenOf(surfaceTone),
                                      BlueOf(surfaceTone)};
      for (int k = 0; k < 3; ++k) {
        // The shade has weight 0 and is left out of the expected value. At x = 4 in the first row
        // red goes from 10 to (190 * 100 + 10 * 255) / 255 = 84, then under the surface at weight
        // 128 to (-84 * 128 + 84 * 255) / 255 = 41.
        channels[k] = LiteralBlend(channels[k], shadowChannels[k], 100);
        channels[k] = LiteralBlend(channels[k], surfaceChannels[k], rows[y][x]);
      }
      EXPECT_EQ(PixelAt(picture, x, y), MakeColor(channels[0], channels[1], channels[2]))
          << "at " << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace tintfolio
