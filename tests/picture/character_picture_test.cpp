/*
 * Checks the painting of a character from its flats, grey shading and line art. The pictures are
 * drawn so that the right color of a pixel follows from its row, which gives the part, and its
 * column, which gives the grey band. A composer is built once from the pictures and thresholds and
 * then paints different tones, whole or for a single part, and the two ways must agree. The size
 * limits are checked separately on pictures without content.
 */
#include "picture/character_picture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>

#include "base/errors.h"
#include "color/tones.h"
#include "tests/editor/pixel.h"
#include "tests/support/error_message.h"
#include "tests/support/scoped_message_language.h"

namespace tintfolio {
namespace {

constexpr int kBandWidth = 5;
constexpr int kPartHeight = 4;
const TColor kBackground = MakeColor(10, 20, 30);

ColorSet SetOfHue(float hue) {
  ColorSet set;
  set.params.surfaceY = 0.6f;
  set.params.surfaceSat = 0.7f;
  set.params.surfaceHue = hue;
  // The surface color is taken from the tones the set itself gives, so looking up the nearest
  // surface leads back to this set and the painted surface can be compared exactly.
  set.surfaceColor = PreviewTonesOf(set, true)[kSurface];
  return set;
}

QRgb Opaque(TColor color) { return qRgb(RedOf(color), GreenOf(color), BlueOf(color)); }

// Three parts in rows, one per colour of `flats`, over bands of grey from left to right: a
// shade band, a shadow band and a lit band, then a bare column.
CharacterPictures ThreePartsOverAGreyRamp(const std::array<TColor, 3>& flats) {
  // 3 * 5 + 1 = 16 columns by 3 * 4 = 12 rows. The third picture, the line art, stays null here.
  CharacterPictures pictures{QImage(3 * kBandWidth + 1, 3 * kPartHeight, QImage::Format_ARGB32),
                             QImage(3 * kBandWidth + 1, 3 * kPartHeight, QImage::Format_ARGB32),
                             {}};
  pictures.flats.fill(Qt::transparent);
  constexpr int kGreys[] = {40, 128, 220};
  for (int y = 0; y < pictures.flats.height(); ++y) {
    // Stops before column 15, which keeps its transparent flats and so belongs to no part.
    for (int x = 0; x < 3 * kBandWidth; ++x) {
      pictures.flats.setPixel(x, y, Opaque(flats[static_cast<std::size_t>(y / kPartHeight)]));
      const int grey = kGreys[x / kBandWidth];
      pictures.shading.setPixel(x, y, qRgb(grey, grey, grey));
    }
  }
  return pictures;
}

TEST(CharacterPictureTest, EachPartTakesItsSetsTonesInTheGreyBandsTheThresholdsGive) {
  const std::vector<ColorSet> sets{SetOfHue(0), SetOfHue(120), SetOfHue(240)};
  // Each part's flat colour is its set's surface a little off, so the nearest set finds it.
  const auto near = [&](std::size_t set) {
    const TColor surface = sets[set].surfaceColor;
    // Flipping low bits shifts each channel by 3 at most and cannot leave 0 to 255, as adding
    // could at the upper end.
    return MakeColor(RedOf(surface) ^ 3, GreenOf(surface) ^ 2, BlueOf(surface) ^ 1);
  };
  // The rows take sets 2, 0 and 1, so the index of a part differs from that of its set, and code
  // that mixes up the two fails.
  const CharacterPictures pictures = ThreePartsOverAGreyRamp({near(2), near(0), near(1)});
  struct Case {
    const char* name;
    int part;
    int band;  // 3: the bare column
    std::size_t set;
    int tone;  // -1: the background
  };
  const Case cases[] = {
      {"first part in the shade", 0, 0, 2, kShade},
      {"first part in the shadow", 0, 1, 2, kShadow},
      {"first part lit", 0, 2, 2, kSurface},
      {"second part in the shade", 1, 0, 0, kShade},
      {"second part in the shadow", 1, 1, 0, kShadow},
      {"second part lit", 1, 2, 0, kSurface},
      {"third part in the shade", 2, 0, 1, kShade},
      {"third part in the shadow", 2, 1, 1, kShadow},
      {"third part lit", 2, 2, 1, kSurface},
      {"outside the flats", 1, 3, 0, -1},
  };
  // Soft edges may blend tones between bands, yet with these flat bands of grey both ways must
  // give the same exact tones.
  for (const bool soft : {true, false}) {
    const CharacterComposer composer(pictures, ShadingThresholds(), soft);
    const QImage painted = PaintCharacter(composer, sets, kBackground, {{}, soft, true, {}});
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (soft ? ", soft" : ", hard"));
      const TColor expected = c.tone < 0 ? kBackground : PreviewTonesOf(sets[c.set], true)[c.tone];
      for (int y = c.part * kPartHeight; y < (c.part + 1) * kPartHeight; ++y) {
        // The bare band would run from 15 to 20, so the bound of 16 holds it to the one column the
        // picture has.
        for (int x = c.band * kBandWidth; x < std::min(16, (c.band + 1) * kBandWidth); ++x) {
          ASSERT_EQ(PixelAt(painted, x, y), expected) << x << ", " << y;
        }
      }
    }
  }
}

TEST(CharacterPictureTest, ComposingOnePartGivesWhatComposingTheWholeGives) {
  CharacterPictures pictures = ThreePartsOverAGreyRamp(
      {MakeColor(200, 40, 40), MakeColor(40, 200, 40), MakeColor(40, 40, 200)});
  pictures.lineArt = QImage(pictures.flats.size(), QImage::Format_ARGB32);
  pictures.lineArt.fill(Qt::transparent);
  for (int y = 0; y < pictures.lineArt.height(); ++y) {
    // The diagonal crosses all three parts, for instance part 1 from (4, 4) to (7, 7). Recomposing
    // a part without drawing its half-transparent lines again would therefore show.
    pictures.lineArt.setPixel(y, y, qRgba(0, 0, 0, 200));
  }
  // As fractions of 255 the greys are about 0.16, 0.50 and 0.86, one on each side of the two
  // thresholds and one between them.
  const CharacterComposer composer(pictures, ShadingThresholds{0.3, 0.7}, true);
  std::vector<std::array<TColor, 3>> tones(
      3, {MakeColor(250, 200, 180), MakeColor(200, 120, 100), MakeColor(120, 60, 50)});
  for (const ColorVision vision : {ColorVision::kNormal, ColorVision::kDeutan}) {
    SCOPED_TRACE(static_cast<int>(vision));
    QImage recomposed;
    // ComposePart changes an image in place, so the whole picture has to be composed into it
    // first.
    composer.Compose(tones, kBackground, vision, recomposed);
    std::vector<std::array<TColor, 3>> edited = tones;
    edited[1] = {MakeColor(90, 200, 250), MakeColor(50, 120, 200), MakeColor(20, 60, 120)};
    composer.ComposePart(1, edited[1], kBackground, vision, recomposed);
    QImage whole;
    composer.Compose(edited, kBackground, vision, whole);
    // Comparing whole images also shows that parts 0 and 2 and the bare column were left as they
    // were.
    EXPECT_EQ(recomposed, whole);
  }
}

TEST(CharacterPictureTest, PicturesOfOtherSizesOrTooLargeAreRefused) {
  const QImage flats(12, 12, QImage::Format_ARGB32);
  const QImage smaller(10, 12, QImage::Format_ARGB32);
  // 4097 × 2048 is 8,390,656 pixels, one column of 2048 over the limit of 8,388,608.
  const QImage tooLarge(4097, 2048, QImage::Format_ARGB32);
  EXPECT_EQ(MessageOf<FormatLimitError>([&] {
              CheckCharacterPictures({flats, smaller, {}});
            }),
            "陰影の絵が 10 × 12 ピクセルで、下塗りの 12 × 12 ピクセルと大きさが違います");
  EXPECT_EQ(MessageOf<FormatLimitError>([&] {
              CheckCharacterPictures({tooLarge, {}, {}});
            }),
            "下塗りの絵が 4097 × 2048 ピクセルあります。キャラクターの絵は 8,388,608 ピクセル "
            "(4096 × 2048 など) までです");
  const ScopedMessageLanguage english(MessageLanguage::kEnglish);
  EXPECT_EQ(MessageOf<FormatLimitError>([&] {
              // The null shading is passed over as absent, so the message is about the line art,
              // whose width of 10 differs from 12.
              CheckCharacterPictures({flats, {}, smaller});
            }),
            "The line art is 10 × 12 pixels, the flats 12 × 12; they must be of one size");
  EXPECT_NO_THROW(CheckCharacterPictures({flats, flats, flats}));
}

}  // namespace
}  // namespace tintfolio
