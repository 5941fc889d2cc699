#include <gtest/gtest.h>

#include "tests/editor/window/editor_fixture.h"

namespace tintfolio {
namespace {

class SchemePaletteTest : public EditorTest {
 protected:
  // The middle of one swatch.
  TColor PalettePixel(int slot, int tone) const {
    return PixelAt(form->paletteBitmap, 8 + 24 * slot + 12, 8 + 36 * tone + 18);
  }
};

TEST_F(SchemePaletteTest, ShowsSlotZeroInTheDefaultTonesAndTheOthersInGrey) {
  EXPECT_EQ(PalettePixel(0, 0), 0xEDEDFCu);
  EXPECT_EQ(PalettePixel(0, 1), 0x9696FFu);
  EXPECT_EQ(PalettePixel(0, 2), 0x5656FCu);
  for (int i = 1; i < kSlotCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(PalettePixel(i, 0), 0x808080u);
    EXPECT_EQ(PalettePixel(i, 1), 0xA0A0A0u);
    EXPECT_EQ(PalettePixel(i, 2), 0xC0C0C0u);
  }
  EXPECT_EQ(PixelAt(form->paletteBitmap, 2, 2), GreyColor(192));
  EXPECT_EQ(PixelAt(form->paletteBitmap, 0, 0), 0x808080u);
  EXPECT_EQ(form->pbPalette->surface(), form->paletteBitmap);
}

TEST_F(SchemePaletteTest, FollowsTheToneUpdatesOfTheCurrentSlot) {
  form->currentSlot = 4;
  form->surfaceHue = 120;
  form->UpdateTones();
  EXPECT_EQ(PalettePixel(4, 0), form->pC1->color());
  EXPECT_EQ(PalettePixel(4, 2), form->pC3->color());
  EXPECT_EQ(PixelAt(form->pbPalette->surface(), 8 + 24 * 4, 8), form->pC1->color());
}

// A repaint request shows the last composed picture; the slots are drawn only when asked to.
TEST_F(SchemePaletteTest, RepaintShowsTheLastComposedPicture) {
  const QImage composed = form->paletteBitmap;
  form->slots[2].surfaceColor = 0x00FF00;
  form->pbPalette->repaint();
  ProcessEvents();
  EXPECT_EQ(form->paletteBitmap, composed);
  EXPECT_EQ(form->pbPalette->surface(), composed);

  form->PaintSchemePalette();
  EXPECT_EQ(PalettePixel(2, 0), 0x00FF00u);
  EXPECT_EQ(form->pbPalette->surface(), form->paletteBitmap);
}

}  // namespace
}  // namespace tintfolio
