#include <gtest/gtest.h>

#include <QTest>
#include <QToolButton>

#include "tests/editor/window/editor_fixture.h"

namespace tintfolio {
namespace {

class SlotSelectionTest : public EditorTest {
 protected:
  void ClickPalette(int x, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(form->pbPalette, button, {}, QPoint(x, 60));
  }

  // Gives every slot parameters of its own.
  void NumberSlots() {
    for (int i = 0; i < kSlotCount; ++i) form->slots[i].params.surfaceHue = 10.0f * i + 5;
  }
};

TEST_F(SlotSelectionTest, ClickChoosesTheSlotUnderThePointerWithAnyButton) {
  struct Case {
    const char* name;
    int x;
    Qt::MouseButton button;
    int slot;
  };
  const Case cases[] = {
      {"left margin", 0, Qt::LeftButton, 0},
      {"last pixel of column 0", 31, Qt::LeftButton, 0},
      {"first of column 1", 32, Qt::LeftButton, 1},
      {"column 3", 80, Qt::LeftButton, 3},
      {"last of column 4", 127, Qt::LeftButton, 4},
      {"first of column 5", 128, Qt::LeftButton, 5},
      {"right margin", 159, Qt::LeftButton, 5},
      {"right button", 56, Qt::RightButton, 2},
      {"middle button", 104, Qt::MiddleButton, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NumberSlots();
    ClickPalette(c.x, c.button);
    EXPECT_EQ(form->currentSlot, c.slot);
    EXPECT_EQ(form->surfaceHue, 10.0f * c.slot + 5);
  }
}

TEST_F(SlotSelectionTest, ChoosingASlotDerivesItsColorsFromItsParameters) {
  form->slots[2].params.surfaceHue = 120;
  form->slots[2].params.shadowHueOffset = 30;
  ClickPalette(60);
  const DerivedTones tones = DeriveTones(form->slots[2].params);
  EXPECT_EQ(form->pC1->color(), ColorFromRgb(tones[kSurface].color));
  EXPECT_EQ(form->pC2->color(), ColorFromRgb(tones[kShadow].color));
  EXPECT_EQ(form->slots[2].surfaceColor, form->pC1->color());
  EXPECT_EQ(form->slots[2].shadeColor, form->pC3->color());
  EXPECT_FALSE(form->modified);
}

TEST_F(SlotSelectionTest, ReturningToASlotShowsItsEditAgain) {
  ClickPalette(80);
  form->surfaceHue = 200;
  form->shadeYRatio = 0.5f;
  form->UpdateTones();
  const ToneParams edited = form->CurrentParams();
  const TColor editedSurface = form->pC1->color();

  ClickPalette(10);
  EXPECT_EQ(form->CurrentParams(), ToneParams{});
  EXPECT_NE(form->pC1->color(), editedSurface);

  ClickPalette(80);
  EXPECT_EQ(form->currentSlot, 3);
  EXPECT_EQ(form->CurrentParams(), edited);
  EXPECT_EQ(form->pC1->color(), editedSurface);
}

TEST_F(SlotSelectionTest, ChoosingASlotRedrawsTheWheelWhileItIsShown) {
  QTest::mouseClick(form->sbMap, Qt::LeftButton);
  ProcessEvents();
  form->slots[1].params.surfaceHue = 90;
  ClickPalette(40);
  // Hue 90 at saturation 1 puts the surface marker at the top of the wheel.
  EXPECT_EQ(PixelAt(form->PaintBox1->surface(), 84, 4), form->pC1->color());
  EXPECT_EQ(PixelAt(form->PaintBox1->surface(), 84, 9), 0x0000FFu);
}

}  // namespace
}  // namespace tintfolio
