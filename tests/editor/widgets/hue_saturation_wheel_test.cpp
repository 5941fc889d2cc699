#include "editor/widgets/hue_saturation_wheel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <numbers>

#include "editor/widgets/tone_slider.h"
#include "tests/editor/pixel.h"
#include "tests/editor/widgets/mouse_events.h"
#include "tests/editor/widgets/paint_events.h"
#include "tests/editor/widgets/window_under_test.h"

namespace tintfolio {
namespace {

constexpr TColor kSurfaceRing = 0x0000FF;
constexpr TColor kShadowRing = 0x800080;
constexpr TColor kShadeRing = 0xFF0000;
// The tones' colours, filling the markers; any colours unlike the rings and the backdrop.
constexpr std::array<TColor, 3> kToneColors = {MakeColor(20, 200, 90), MakeColor(200, 180, 30),
                                               MakeColor(90, 40, 160)};

const float kFullSaturation = static_cast<float>(80 / 79.5);

// The marker centred at `at`: the tone's colour inside, its ring colour above or below it.
void ExpectMarker(const QImage& picture, QPoint at, TColor inner, TColor ring) {
  EXPECT_EQ(PixelAt(picture, at.x(), at.y()), inner);
  EXPECT_EQ(PixelAt(picture, at.x() + 2, at.y() - 2), inner);
  const int ringY = at.y() >= 5 ? at.y() - 5 : at.y() + 5;
  EXPECT_EQ(PixelAt(picture, at.x(), ringY), ring);
}

struct WheelPoint {
  ToneIndex tone;
  float hue;
  float saturation;
};

WheelPoint PointAt(const QSignalSpy& spy, qsizetype index) {
  const QList<QVariant>& arguments = spy.at(index);
  return {arguments.at(0).value<ToneIndex>(), arguments.at(1).toFloat(), arguments.at(2).toFloat()};
}

void ExpectPoint(const WheelPoint& got, const WheelPoint& expected) {
  EXPECT_EQ(got.tone, expected.tone);
  EXPECT_NEAR(got.hue, expected.hue, 1e-4);
  EXPECT_NEAR(got.saturation, expected.saturation, 1e-6);
}

// A shown wheel on its own, 169 x 169 as the window places it.
class HueSaturationWheelTest : public testing::Test {
 protected:
  HueSaturationWheelTest() : wheel(new HueSaturationWheel(&parent)) {
    parent.resize(200, 200);
    wheel->setGeometry(0, 0, 169, 169);
    parent.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&parent));
    Settle();
  }

  void ShowTones(const ToneParams& params) { wheel->ShowTones(params, kToneColors); }

  QWidget parent;
  HueSaturationWheel* wheel;
};

TEST_F(HueSaturationWheelTest, PressAndReleaseChooseThePointForTheToneTheModifiersSelect) {
  const float corner = static_cast<float>(std::sqrt(2 * 84 * 84) / 79.5);
  struct Case {
    const char* name;
    QPoint at;
    Qt::KeyboardModifiers modifiers;
    WheelPoint expected;
  };
  const Case cases[] = {
      {"east", {164, 84}, {}, {kSurface, 0, kFullSaturation}},
      {"north", {84, 4}, {}, {kSurface, 90, kFullSaturation}},
      {"west", {4, 84}, {}, {kSurface, 180, kFullSaturation}},
      {"south", {84, 164}, {}, {kSurface, 270, kFullSaturation}},
      {"centre", {84, 84}, {}, {kSurface, 0, 0}},
      {"corner, saturation above 1", {0, 0}, {}, {kSurface, 135, corner}},
      {"Alt alone chooses for the surface",
       {84, 4},
       Qt::AltModifier,
       {kSurface, 90, kFullSaturation}},
      {"Shift chooses for the shadow", {84, 4}, Qt::ShiftModifier, {kShadow, 90, kFullSaturation}},
      {"Ctrl chooses for the shade", {4, 84}, Qt::ControlModifier, {kShade, 180, kFullSaturation}},
      {"Shift wins over Ctrl",
       {84, 164},
       Qt::ShiftModifier | Qt::ControlModifier,
       {kShadow, 270, kFullSaturation}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QSignalSpy pressed(wheel, &HueSaturationWheel::pressed);
    QSignalSpy chosen(wheel, &HueSaturationWheel::pointChosen);
    QSignalSpy released(wheel, &HueSaturationWheel::released);
    PressAt(wheel, c.at, c.modifiers);
    EXPECT_EQ(pressed.count(), 1);
    ASSERT_EQ(chosen.count(), 1);
    ExpectPoint(PointAt(chosen, 0), c.expected);
    EXPECT_EQ(released.count(), 0);
    ReleaseAt(wheel, c.at, c.modifiers);
    ASSERT_EQ(chosen.count(), 2);
    ExpectPoint(PointAt(chosen, 1), c.expected);
    EXPECT_EQ(released.count(), 1);
  }
}

// The hue is the pointer's angle from east, in 0..360, whatever the surface's hue.
TEST_F(HueSaturationWheelTest, AShadowPointIsThePointersOwnAngle) {
  ToneParams params;
  params.surfaceHue = 350;
  ShowTones(params);
  QSignalSpy chosen(wheel, &HueSaturationWheel::pointChosen);
  const QPoint tenDegrees(143, 74);  // 9.62 degrees from east
  const double angle = -std::atan2(74 - 84, 143 - 84) * 180 / std::numbers::pi;
  ClickAt(wheel, tenDegrees, Qt::ShiftModifier);
  ASSERT_EQ(chosen.count(), 2);
  ExpectPoint(PointAt(chosen, 0), {kShadow, static_cast<float>(angle),
                                   static_cast<float>(std::hypot(143 - 84, 74 - 84) / 79.5)});
}

TEST_F(HueSaturationWheelTest, ShiftPressOnTheSurfaceMarkerChoosesTheSamePointForTheShadow) {
  QSignalSpy chosen(wheel, &HueSaturationWheel::pointChosen);
  ClickAt(wheel, {124, 44});
  ClickAt(wheel, {124, 44}, Qt::ShiftModifier);
  ASSERT_EQ(chosen.count(), 4);
  const WheelPoint surface = PointAt(chosen, 0);
  const WheelPoint shadow = PointAt(chosen, 2);
  EXPECT_EQ(surface.tone, kSurface);
  EXPECT_EQ(shadow.tone, kShadow);
  EXPECT_EQ(shadow.hue, surface.hue);
  EXPECT_EQ(shadow.saturation, surface.saturation);
}

TEST_F(HueSaturationWheelTest, DragFollowsThePointerAndItsModifiersUntilRelease) {
  QSignalSpy chosen(wheel, &HueSaturationWheel::pointChosen);
  QSignalSpy released(wheel, &HueSaturationWheel::released);
  PressAt(wheel, {164, 84});
  DragTo(wheel, {84, 4});
  DragTo(wheel, {4, 84}, Qt::ShiftModifier);
  EXPECT_EQ(released.count(), 0);
  ReleaseAt(wheel, {84, 164});
  EXPECT_EQ(released.count(), 1);
  HoverAt(wheel, {4, 84});
  DragTo(wheel, {4, 84});
  ASSERT_EQ(chosen.count(), 4);
  ExpectPoint(PointAt(chosen, 0), {kSurface, 0, kFullSaturation});
  ExpectPoint(PointAt(chosen, 1), {kSurface, 90, kFullSaturation});
  ExpectPoint(PointAt(chosen, 2), {kShadow, 180, kFullSaturation});
  ExpectPoint(PointAt(chosen, 3), {kSurface, 270, kFullSaturation});
}

TEST_F(HueSaturationWheelTest, MarkersSitAtEachTonesHueAndSaturation) {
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
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShowTones(c.params);
    const QImage& shown = wheel->picture();
    ExpectMarker(shown, c.surface, kToneColors[kSurface], kSurfaceRing);
    if (c.shadow != c.surface) ExpectMarker(shown, c.shadow, kToneColors[kShadow], kShadowRing);
    if (c.shade != c.surface && c.shade != c.shadow) {
      ExpectMarker(shown, c.shade, kToneColors[kShade], kShadeRing);
    }
    Settle();
    EXPECT_EQ(wheel->grab().toImage().convertToFormat(QImage::Format_RGB888), shown);
  }
}

TEST_F(HueSaturationWheelTest, SurfaceMarkerIsDrawnOnTop) {
  ShowTones({.surfaceHue = 90, .surfaceSat = 0.5f});
  ExpectMarker(wheel->picture(), {84, 44}, kToneColors[kSurface], kSurfaceRing);
}

// The point chosen comes back as new parameters, as the model answers it.
TEST_F(HueSaturationWheelTest, AChosenPointShownBackMovesItsMarker) {
  struct Case {
    const char* name;
    Qt::KeyboardModifiers modifiers;
  };
  const Case cases[] = {{"surface", {}}, {"shadow", Qt::ShiftModifier}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShowTones({});
    QSignalSpy chosen(wheel, &HueSaturationWheel::pointChosen);
    ClickAt(wheel, {84, 4}, c.modifiers);
    ASSERT_EQ(chosen.count(), 2);
    const WheelPoint point = PointAt(chosen, 0);
    ToneParams answer;
    if (point.tone == kSurface) {
      answer.surfaceHue = point.hue;
      answer.surfaceSat = point.saturation;
    } else {
      answer.shadowHueOffset = point.hue - answer.surfaceHue;
      answer.shadowSatOffset = point.saturation - answer.surfaceSat;
    }
    ShowTones(answer);
    ExpectMarker(wheel->picture(), {84, 4}, kToneColors[point.tone],
                 point.tone == kSurface ? kSurfaceRing : kShadowRing);
    if (point.tone == kShadow) {
      ExpectMarker(wheel->picture(), {164, 84}, kToneColors[kSurface], kSurfaceRing);
    }
  }
}

TEST_F(HueSaturationWheelTest, EveryChangeOfTheTonesRedrawsTheMarkers) {
  ShowTones({});
  ExpectMarker(wheel->picture(), {164, 84}, kToneColors[kSurface], kSurfaceRing);
  ShowTones({.surfaceHue = 90});
  ExpectMarker(wheel->picture(), {84, 4}, kToneColors[kSurface], kSurfaceRing);
  const std::array<TColor, 3> recolored = {MakeColor(1, 2, 3), kToneColors[kShadow],
                                           kToneColors[kShade]};
  wheel->ShowTones({.surfaceHue = 90}, recolored);
  ExpectMarker(wheel->picture(), {84, 4}, recolored[kSurface], kSurfaceRing);
}

TEST_F(HueSaturationWheelTest, AHiddenWheelDrawsTheLatestTonesWhenShownAgain) {
  ShowTones({});
  wheel->hide();
  ShowTones({.surfaceHue = 90});
  wheel->show();
  Settle();
  ExpectMarker(wheel->picture(), {84, 4}, kToneColors[kSurface], kSurfaceRing);
  EXPECT_EQ(PixelAt(wheel->grab().toImage(), 84, 4), kToneColors[kSurface]);
}

// How the window shows the wheel and wires it to the model.
class WheelInWindowTest : public WidgetInWindowTest {
 protected:
  void ShowWheel() {
    QTest::mouseClick(Find<QToolButton>("wheelViewButton"), Qt::LeftButton);
    Settle();
  }
  void ShowSliders() {
    QTest::mouseClick(Find<QToolButton>("sliderViewButton"), Qt::LeftButton);
    Settle();
  }
};

TEST_F(WheelInWindowTest, ViewButtonsSwitchBetweenStripsAndWheel) {
  const QToolButton* wheelView = Find<QToolButton>("wheelViewButton");
  const QToolButton* sliderView = Find<QToolButton>("sliderViewButton");
  const QWidget* sliders = Find<QWidget>("slidersPage");
  const QWidget* wheel = Find<QWidget>("wheelPage");
  EXPECT_TRUE(sliderView->isChecked());
  EXPECT_TRUE(sliders->isVisible());
  EXPECT_FALSE(wheel->isVisible());

  ShowWheel();
  EXPECT_TRUE(wheelView->isChecked());
  EXPECT_FALSE(sliderView->isChecked());
  EXPECT_FALSE(sliders->isVisible());
  EXPECT_TRUE(wheel->isVisible());

  ShowSliders();
  EXPECT_TRUE(sliderView->isChecked());
  EXPECT_TRUE(sliders->isVisible());
  EXPECT_FALSE(wheel->isVisible());
}

TEST_F(WheelInWindowTest, PressSetsTheToneAndRedrawsItsMarkerInItsDerivedColor) {
  ShowWheel();
  auto* wheel = Find<HueSaturationWheel>("hueSaturationWheel");
  ClickAt(wheel, {84, 4});
  const ToneEditor& editor = window.toneEditor();
  EXPECT_EQ(editor.params().surfaceHue, 90.0f);
  EXPECT_EQ(editor.schemeSlots()[0].params.surfaceHue, 90.0f);
  const TColor surface = editor.tones().colors[kSurface];
  EXPECT_EQ(surface, ColorFromRgb(DeriveTones(editor.params())[kSurface].color));
  ExpectMarker(wheel->picture(), {84, 4}, surface, kSurfaceRing);
  EXPECT_EQ(PixelAt(wheel->grab().toImage(), 84, 4), surface);
}

TEST_F(WheelInWindowTest, ShadowOffsetIsNotWrappedButTheDerivedHueIsThePointersAngle) {
  ShowWheel();
  window.toneEditor().SetParameter(ToneParameter::kSurfaceHue, 350);
  const double angle = -std::atan2(74 - 84, 143 - 84) * 180 / std::numbers::pi;
  ClickAt(Find<HueSaturationWheel>("hueSaturationWheel"), {143, 74}, Qt::ShiftModifier);
  const ToneParams& params = window.toneEditor().params();
  EXPECT_NEAR(params.shadowHueOffset, angle - 350, 1e-4);
  EXPECT_LT(params.shadowHueOffset, -340);
  EXPECT_NEAR(DeriveTones(params)[kShadow].h, angle, 1e-4);

  ShowSliders();
  EXPECT_EQ(Find<ToneSlider>("shadowHueSlider")->value(), params.shadowHueOffset);
}

TEST_F(WheelInWindowTest, StripsComeBackAfterTheWheel) {
  ShowWheel();
  ClickAt(Find<HueSaturationWheel>("hueSaturationWheel"), {84, 4});
  ShowSliders();
  const ToneSlider* hue = Find<ToneSlider>("surfaceHueSlider");
  EXPECT_TRUE(hue->isVisible());
  EXPECT_FLOAT_EQ(hue->value(), 90);
  EXPECT_FLOAT_EQ(window.toneEditor().params().surfaceHue, 90);
}

}  // namespace
}  // namespace tintfolio
