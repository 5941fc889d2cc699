#include <gtest/gtest.h>

#include <QTest>
#include <QToolButton>

#include "editor/widgets/hue_saturation_wheel.h"
#include "editor/widgets/scheme_palette_view.h"
#include "tests/editor/window/editor_fixture.h"

namespace tintfolio {
namespace {

class SlotSelectionTest : public EditorTest {
 protected:
  void ClickPalette(int x, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(Find<SchemePaletteView>("schemePalette"), button, {}, QPoint(x, 60));
  }

  // Gives every slot parameters of its own, as an opened palette does.
  void NumberSlots() {
    SchemeSlots scheme;
    for (int i = 0; i < kSlotCount; ++i) {
      scheme[static_cast<std::size_t>(i)].params.surfaceHue = 10.0f * static_cast<float>(i) + 5;
    }
    editor().LoadScheme(scheme, editor().background());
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
    EXPECT_EQ(editor().currentSlot(), c.slot);
    EXPECT_EQ(editor().params().surfaceHue, 10.0f * static_cast<float>(c.slot) + 5);
  }
}

TEST_F(SlotSelectionTest, ChoosingASlotDerivesItsColorsFromItsParameters) {
  SchemeSlots scheme = editor().schemeSlots();
  scheme[2].params.surfaceHue = 120;
  scheme[2].params.shadowHueOffset = 30;
  editor().LoadScheme(scheme, editor().background());
  ClickPalette(60);
  const DerivedTones tones = DeriveTones(scheme[2].params);
  EXPECT_EQ(ShownColor(kSurface), ColorFromRgb(tones[kSurface].color));
  EXPECT_EQ(ShownColor(kShadow), ColorFromRgb(tones[kShadow].color));
  EXPECT_EQ(editor().schemeSlots()[2].surfaceColor, ShownColor(kSurface));
  EXPECT_EQ(editor().schemeSlots()[2].shadeColor, ShownColor(kShade));
  EXPECT_FALSE(document().modified());
}

TEST_F(SlotSelectionTest, ReturningToASlotShowsItsEditAgain) {
  ClickPalette(80);
  editor().SetParameter(ToneParameter::kSurfaceHue, 200);
  editor().SetParameter(ToneParameter::kShadeYRatio, 0.5f);
  const ToneParams edited = editor().params();
  const TColor editedSurface = ShownColor(kSurface);

  ClickPalette(10);
  EXPECT_EQ(editor().params(), ToneParams{});
  EXPECT_NE(ShownColor(kSurface), editedSurface);

  ClickPalette(80);
  EXPECT_EQ(editor().currentSlot(), 3);
  EXPECT_EQ(editor().params(), edited);
  EXPECT_EQ(ShownColor(kSurface), editedSurface);
}

TEST_F(SlotSelectionTest, ChoosingASlotRedrawsTheWheelWhileItIsShown) {
  QTest::mouseClick(Find<QToolButton>("wheelViewButton"), Qt::LeftButton);
  ProcessEvents();
  SchemeSlots scheme = editor().schemeSlots();
  scheme[1].params.surfaceHue = 90;
  editor().LoadScheme(scheme, editor().background());
  ClickPalette(40);
  // Hue 90 at saturation 1 puts the surface marker at the top of the wheel.
  const QImage& wheel = Find<HueSaturationWheel>("hueSaturationWheel")->picture();
  EXPECT_EQ(PixelAt(wheel, 84, 4), ShownColor(kSurface));
  EXPECT_EQ(PixelAt(wheel, 84, 9), 0x0000FFu);
}

}  // namespace
}  // namespace tintfolio
