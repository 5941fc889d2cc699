#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>
#include <cmath>

#include "tests/editor/window/editor_fixture.h"

namespace tintfolio {
namespace {

constexpr TColor kSurfaceRing = 0x0000FF;
constexpr TColor kShadowRing = 0x800080;
constexpr TColor kShadeRing = 0xFF0000;

class ColorWheelTest : public EditorTest {
 protected:
  void ShowWheel() {
    QTest::mouseClick(form->sbMap, Qt::LeftButton);
    ProcessEvents();
  }

  // Sent by hand: QTest would take the point (0, 0) for the middle of the box.
  void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
            Qt::KeyboardModifiers modifiers) {
    QMouseEvent event(type, at, form->PaintBox1->mapToGlobal(at), button, buttons, modifiers);
    QApplication::sendEvent(form->PaintBox1, &event);
  }

  void Press(QPoint at, Qt::KeyboardModifiers modifiers = {}) {
    Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, modifiers);
  }

  void Release(QPoint at, Qt::KeyboardModifiers modifiers = {}) {
    Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, modifiers);
  }

  // A drag's moves carry the held buttons, which QTest's moves do not.
  void Move(QPoint at, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = {}) {
    Send(QEvent::MouseMove, at, Qt::NoButton, buttons, modifiers);
  }

  void Click(QPoint at, Qt::KeyboardModifiers modifiers = {}) {
    Press(at, modifiers);
    Release(at, modifiers);
  }

  // The marker centred at `at`: the tone's colour inside, its ring colour above or below it.
  void ExpectMarker(const QImage& picture, QPoint at, TColor inner, TColor ring) {
    EXPECT_EQ(PixelAt(picture, at.x(), at.y()), inner);
    EXPECT_EQ(PixelAt(picture, at.x() + 2, at.y() - 2), inner);
    const int ringY = at.y() >= 5 ? at.y() - 5 : at.y() + 5;
    EXPECT_EQ(PixelAt(picture, at.x(), ringY), ring);
  }
};

TEST_F(ColorWheelTest, ViewButtonsSwitchBetweenStripsAndWheel) {
  EXPECT_TRUE(form->sbSlider->isChecked());
  EXPECT_TRUE(form->Panel1->isVisible());
  EXPECT_FALSE(form->Panel2->isVisible());

  ShowWheel();
  EXPECT_TRUE(form->sbMap->isChecked());
  EXPECT_FALSE(form->sbSlider->isChecked());
  EXPECT_FALSE(form->Panel1->isVisible());
  EXPECT_TRUE(form->Panel2->isVisible());

  QTest::mouseClick(form->sbSlider, Qt::LeftButton);
  EXPECT_TRUE(form->sbSlider->isChecked());
  EXPECT_TRUE(form->Panel1->isVisible());
  EXPECT_FALSE(form->Panel2->isVisible());
}

TEST_F(ColorWheelTest, PressSetsTheToneTheModifiersChoose) {
  const float full = static_cast<float>(80 / 79.5);
  const float corner = static_cast<float>(std::sqrt(2 * 84 * 84) / 79.5);
  struct Case {
    const char* name;
    ToneParams before;
    QPoint at;
    Qt::KeyboardModifiers modifiers;
    ToneParams after;
  };
  // The defaults: surface hue 0 and saturation 1, no offsets.
  const Case cases[] = {
      {"east", {}, {164, 84}, {}, {.surfaceHue = 0, .surfaceSat = full}},
      {"north", {}, {84, 4}, {}, {.surfaceHue = 90, .surfaceSat = full}},
      {"west", {}, {4, 84}, {}, {.surfaceHue = 180, .surfaceSat = full}},
      {"south", {}, {84, 164}, {}, {.surfaceHue = 270, .surfaceSat = full}},
      {"centre", {}, {84, 84}, {}, {.surfaceHue = 0, .surfaceSat = 0}},
      {"corner, saturation above 1", {}, {0, 0}, {}, {.surfaceHue = 135, .surfaceSat = corner}},
      {"Alt alone sets the surface",
       {},
       {84, 4},
       Qt::AltModifier,
       {.surfaceHue = 90, .surfaceSat = full}},
      {"Shift sets the shadow",
       {},
       {84, 4},
       Qt::ShiftModifier,
       {.shadowHueOffset = 90, .shadowSatOffset = full - 1.0f}},
      {"Ctrl sets the shade",
       {.surfaceHue = 30, .shadowHueOffset = 20, .surfaceSat = 0.5f, .shadowSatOffset = 0.1f},
       {4, 84},
       Qt::ControlModifier,
       {.surfaceHue = 30,
        .shadowHueOffset = 20,
        .shadeHueOffset = 130,
        .surfaceSat = 0.5f,
        .shadowSatOffset = 0.1f,
        .shadeSatOffset = full - 0.6f}},
      {"Shift wins over Ctrl",
       {},
       {84, 164},
       Qt::ShiftModifier | Qt::ControlModifier,
       {.shadowHueOffset = 270, .shadowSatOffset = full - 1.0f}},
  };
  ShowWheel();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form->SetParams(c.before);
    Click(c.at, c.modifiers);
    const ToneParams got = form->CurrentParams();
    EXPECT_NEAR(got.surfaceHue, c.after.surfaceHue, 1e-4);
    EXPECT_NEAR(got.surfaceSat, c.after.surfaceSat, 1e-6);
    EXPECT_NEAR(got.shadowHueOffset, c.after.shadowHueOffset, 1e-4);
    EXPECT_NEAR(got.shadowSatOffset, c.after.shadowSatOffset, 1e-6);
    EXPECT_NEAR(got.shadeHueOffset, c.after.shadeHueOffset, 1e-4);
    EXPECT_NEAR(got.shadeSatOffset, c.after.shadeSatOffset, 1e-6);
    EXPECT_EQ(got.surfaceY, c.after.surfaceY);
    EXPECT_EQ(got.shadowYRatio, c.after.shadowYRatio);
    EXPECT_EQ(got.shadeYRatio, c.after.shadeYRatio);
    EXPECT_FALSE(form->dragging);
  }
}

TEST_F(ColorWheelTest, ShadowOffsetIsNotWrappedButTheDerivedHueIsThePointersAngle) {
  ShowWheel();
  form->surfaceHue = 350;
  const QPoint tenDegrees(143, 74);  // 9.62 degrees from east
  const double angle = -std::atan2(74 - 84, 143 - 84) * 180 / M_PI;
  Click(tenDegrees, Qt::ShiftModifier);
  EXPECT_NEAR(form->shadowHueOffset, angle - 350, 1e-4);
  EXPECT_LT(form->shadowHueOffset, -340);
  EXPECT_NEAR(DeriveTones(form->CurrentParams())[kShadow].h, angle, 1e-4);
  EXPECT_EQ(form->slots[0].params.shadowHueOffset, form->shadowHueOffset);

  QTest::mouseClick(form->sbSlider, Qt::LeftButton);
  ProcessEvents();
  EXPECT_EQ(form->lH2->text(), QStringLiteral("-340.38"));
}

TEST_F(ColorWheelTest, ShiftPressOnTheSurfaceMarkerGivesNoShadowOffsets) {
  ShowWheel();
  Click({124, 44});
  Click({124, 44}, Qt::ShiftModifier);
  EXPECT_EQ(form->shadowHueOffset, 0);
  EXPECT_EQ(form->shadowSatOffset, 0);
}

TEST_F(ColorWheelTest, DragFollowsThePointerAndItsModifiersUntilRelease) {
  ShowWheel();
  Press({164, 84});
  EXPECT_TRUE(form->dragging);
  Move({84, 4}, Qt::LeftButton);
  EXPECT_FLOAT_EQ(form->surfaceHue, 90);
  Move({4, 84}, Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_FLOAT_EQ(form->surfaceHue, 90);
  EXPECT_FLOAT_EQ(form->shadowHueOffset, 90);
  Release({84, 164});
  EXPECT_FALSE(form->dragging);
  EXPECT_FLOAT_EQ(form->surfaceHue, 270);

  Move({4, 84}, Qt::NoButton);
  EXPECT_FLOAT_EQ(form->surfaceHue, 270);
}

TEST_F(ColorWheelTest, PressDerivesTheTonesAndRedrawsTheMarker) {
  ShowWheel();
  Click({84, 4});
  EXPECT_EQ(form->slots[0].params.surfaceHue, 90.0f);
  const TColor surface = form->pC1->color();
  EXPECT_EQ(surface, ColorFromRgb(DeriveTones(form->CurrentParams())[kSurface].color));
  ExpectMarker(form->wheelBitmap, {84, 4}, surface, kSurfaceRing);
  ExpectMarker(form->PaintBox1->surface(), {84, 4}, surface, kSurfaceRing);
}

TEST_F(ColorWheelTest, ShiftPressMovesTheShadowMarkerAndLeavesTheSurfaceMarker) {
  ShowWheel();
  Click({84, 4}, Qt::ShiftModifier);
  ExpectMarker(form->PaintBox1->surface(), {164, 84}, form->pC1->color(), kSurfaceRing);
  ExpectMarker(form->PaintBox1->surface(), {84, 4}, form->pC2->color(), kShadowRing);
}

TEST_F(ColorWheelTest, MarkersSitAtEachTonesHueAndSaturation) {
  struct Case {
    const char* name;
    ToneParams params;
    QPoint surface;
    QPoint shadow;
    QPoint shade;
  };
  const Case cases[] = {
      {"on the axes",
       {.surfaceHue = 0,
        .shadowHueOffset = 90,
        .shadeHueOffset = 90,
        .surfaceSat = 1,
        .shadowSatOffset = -0.5f,
        .shadeSatOffset = 0.5f},
       {164, 84},
       {84, 44},
       {4, 84}},
      {"diagonal; saturation beyond the rim and below zero",
       {.surfaceHue = 135,
        .shadowHueOffset = 135,
        .shadeHueOffset = 90,
        .surfaceSat = 1,
        .shadowSatOffset = 3,
        .shadeSatOffset = -5},
       {27, 27},
       {84, 164},
       {84, 84}},
      {"sums are not wrapped",
       {.surfaceHue = 350, .shadowHueOffset = 100, .shadeHueOffset = -540, .surfaceSat = 0.5f},
       {124, 91},
       {84, 44},
       {84, 124}},
  };
  ShowWheel();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form->SetParams(c.params);
    form->UpdateTones();
    form->PaintWheel();
    const QImage& wheel = form->wheelBitmap;
    ExpectMarker(wheel, c.surface, form->pC1->color(), kSurfaceRing);
    if (c.shadow != c.surface) ExpectMarker(wheel, c.shadow, form->pC2->color(), kShadowRing);
    if (c.shade != c.surface && c.shade != c.shadow) {
      ExpectMarker(wheel, c.shade, form->pC3->color(), kShadeRing);
    }
    EXPECT_EQ(form->PaintBox1->surface(), wheel);
  }
}

TEST_F(ColorWheelTest, SurfaceMarkerIsDrawnOnTop) {
  ShowWheel();
  ToneParams p;
  p.surfaceHue = 90;
  p.surfaceSat = 0.5f;
  form->SetParams(p);
  form->UpdateTones();
  form->PaintWheel();
  ExpectMarker(form->wheelBitmap, {84, 44}, form->pC1->color(), kSurfaceRing);
}

TEST_F(ColorWheelTest, StripsComeBackAfterTheWheel) {
  ShowWheel();
  Click({84, 4});
  QTest::mouseClick(form->sbSlider, Qt::LeftButton);
  ProcessEvents();
  EXPECT_TRUE(form->pbH1->isVisible());
  EXPECT_FLOAT_EQ(form->surfaceHue, 90);
}

}  // namespace
}  // namespace tintfolio
