#include "editor/pictures/scheme_palette_picture.h"

#include <gtest/gtest.h>

#include <QImage>

#include "tests/editor/pixel.h"

namespace tintfolio {
namespace {

constexpr TColor kBackground = 0x123456;
constexpr TColor kMarkerRed = 0x0000FF;

// Every slot and tone its own colour, so a swatch in the wrong place shows.
SchemeSlots NumberedSlots() {
  SchemeSlots scheme;
  for (int i = 0; i < kSlotCount; ++i) {
    scheme[i].surfaceColor = MakeColor(10 + i, 0, 0);
    scheme[i].shadowColor = MakeColor(0, 20 + i, 0);
    scheme[i].shadeColor = MakeColor(0, 0, 30 + i);
  }
  return scheme;
}

// Opaque red with a transparent top-left pixel.
QImage RedMarker() {
  QImage marker(9, 8, QImage::Format_ARGB32);
  marker.fill(QColor(255, 0, 0));
  marker.setPixel(0, 0, qRgba(0, 0, 0, 0));
  return marker;
}

TEST(DrawSchemePaletteTest, ShowsEachSlotAsAColumnOfItsTones) {
  const SchemeSlots scheme = NumberedSlots();
  const QImage picture = DrawSchemePalette(scheme, 0, kBackground, RedMarker());
  ASSERT_EQ(picture.size(), QSize(160, 128));
  for (int i = 0; i < kSlotCount; ++i) {
    SCOPED_TRACE(i);
    const int left = 8 + 24 * i;
    const int right = left + 23;
    const TColor tones[] = {scheme[i].surfaceColor, scheme[i].shadowColor, scheme[i].shadeColor};
    for (int t = 0; t < 3; ++t) {
      const int top = 8 + 36 * t;
      const int bottom = top + 35;
      EXPECT_EQ(PixelAt(picture, left, top), tones[t]);
      EXPECT_EQ(PixelAt(picture, right, top), tones[t]);
      EXPECT_EQ(PixelAt(picture, left, bottom), tones[t]);
      EXPECT_EQ(PixelAt(picture, right, bottom), tones[t]);
    }
  }
}

TEST(DrawSchemePaletteTest, FramesTheBackgroundInGrey) {
  const QImage picture = DrawSchemePalette(NumberedSlots(), 0, kBackground, RedMarker());
  struct Case {
    const char* name;
    int x;
    int y;
    TColor expected;
  };
  const Case cases[] = {
      {"frame top left", 0, 0, 0x808080},
      {"frame top right", 159, 0, 0x808080},
      {"frame bottom left", 0, 127, 0x808080},
      {"frame bottom right", 159, 127, 0x808080},
      {"frame top", 80, 0, 0x808080},
      {"frame left", 0, 64, 0x808080},
      {"inside the frame", 1, 1, kBackground},
      {"left of the columns", 7, 60, kBackground},
      {"above the columns", 60, 7, kBackground},
      {"right of the columns", 152, 60, kBackground},
      {"below the columns", 100, 116, kBackground},
      {"last row inside", 100, 126, kBackground},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PixelAt(picture, c.x, c.y), c.expected);
  }
}

TEST(DrawSchemePaletteTest, PutsTheMarkerUnderTheCurrentSlotHonouringItsMask) {
  struct Case {
    const char* name;
    int slot;
    int left;
  };
  const Case cases[] = {{"slot 0", 0, 16}, {"slot 2", 2, 64}, {"slot 5", 5, 136}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage picture = DrawSchemePalette(NumberedSlots(), c.slot, kBackground, RedMarker());
    EXPECT_EQ(PixelAt(picture, c.left, 116), kBackground);  // transparent corner
    EXPECT_EQ(PixelAt(picture, c.left + 1, 116), kMarkerRed);
    EXPECT_EQ(PixelAt(picture, c.left + 8, 123), kMarkerRed);
    EXPECT_EQ(PixelAt(picture, c.left - 1, 120), kBackground);
    EXPECT_EQ(PixelAt(picture, c.left + 9, 120), kBackground);
    EXPECT_EQ(PixelAt(picture, c.left + 4, 115), MakeColor(0, 0, 30 + c.slot));
    EXPECT_EQ(PixelAt(picture, c.left + 4, 124), kBackground);
  }
}

}  // namespace
}  // namespace tintfolio
