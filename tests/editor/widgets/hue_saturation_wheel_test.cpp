/*
 * Drives the hue and saturation wheel with synthetic mouse, key and wheel events and compares what
 * it signals and paints with values worked out from its geometry: a 169-pixel square, centre at
 * (84, 84), full saturation 79.5 pixels out. The wheel only reports a chosen point; a marker moves
 * once new tones come back through ShowTones. The bare fixture therefore sees choices without
 * effect, the keys fixture feeds them back itself, and the window tests leave that to the real
 * editor. Choices are read from signal spies through PointAt, pixels through ExpectMarker.
 */
#include "editor/widgets/hue_saturation_wheel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "editor/panels/tone_controls.h"
#include "editor/pictures/window_colors.h"
#include "editor/platform/language.h"
#include "editor/shared/window_captions.h"
#include "editor/widgets/tone_slider.h"
#include "editor/widgets/wheel_marker_sample.h"
#include "tests/editor/pixel.h"
#include "tests/editor/widgets/mouse_events.h"
#include "tests/editor/widgets/paint_events.h"
#include "tests/editor/widgets/panel_under_test.h"

namespace tintfolio {
namespace {

constexpr TColor kSurfaceRing = 0x0000FF;
constexpr TColor kShadowRing = 0x800080;
constexpr TColor kShadeRing = 0xFF0000;
// The tones' colours, filling the markers; any colours unlike the rings and the backdrop.
constexpr std::array<TColor, 3> kToneColors = {MakeColor(20, 200, 90), MakeColor(200, 180, 30),
                                               MakeColor(90, 40, 160)};

// The saturation of a pointer 80 pixels from the centre, such as (164, 84) seen from (84, 84). It
// is about 1.0063, a little above 1, because the wheel reports the distance as it is and does not
// cut it off at the rim.
const float kFullSaturation = static_cast<float>(80 / 79.5);

// The places the parameters derive for the tones, filled with the given colours.
ToneColors TonesAt(const ToneParams& params, const std::array<TColor, 3>& colors) {
  const DerivedTones derived = DeriveToneTargets(params);
  ToneColors tones;
  tones.colors = colors;
  // The tone values serve both as loop counter and as array index, so they must stay consecutive
  // from kSurface to kShade.
  for (int tone = kSurface; tone <= kShade; ++tone) {
    tones.hues[tone] = derived[tone].h;
    tones.saturations[tone] = derived[tone].s;
  }
  return tones;
}

// The marker centred at `at`: the tone's colour inside, its ring colour above or below it.
void ExpectMarker(const QImage& picture, QPoint at, TColor inner, TColor ring) {
  // Two pixels inside the ring are read, the centre and one on the diagonal, so a lone dot of the
  // right colour does not pass for a filled marker.
  EXPECT_EQ(PixelAt(picture, at.x(), at.y()), inner);
  EXPECT_EQ(PixelAt(picture, at.x() + 2, at.y() - 2), inner);
  // A marker near the top edge has no room for the pixel above it. At row 4 the ring would be read
  // at row -1, outside the picture, so row 9 is read instead.
  const int ringY = at.y() >= 5 ? at.y() - 5 : at.y() + 5;
  EXPECT_EQ(PixelAt(picture, at.x(), ringY), ring);
}

struct WheelPoint {
  ToneIndex tone;
  float hue;
  float saturation;
};

// Unpacks one recorded pointChosen signal, whose arguments come in the order tone, hue,
// saturation. The index must be below the spy's count, which is why callers assert the count
// first.
WheelPoint PointAt(const QSignalSpy& spy, qsizetype index) {
  const QList<QVariant>& arguments = spy.at(index);
  return {arguments.at(0).value<ToneIndex>(), arguments.at(1).toFloat(), arguments.at(2).toFloat()};
}

// The tone must match exactly; hue, in degrees, and saturation get a small tolerance because the
// expected values are partly computed in double and then narrowed to float.
void ExpectPoint(const WheelPoint& got, const WheelPoint& expected) {
  EXPECT_EQ(got.tone, expected.tone);
  EXPECT_NEAR(got.hue, expected.hue, 1e-4);
  EXPECT_NEAR(got.saturation, expected.saturation, 1e-6);
}

// A shown wheel on its own, 169 x 169 as the window places it.
class HueSaturationWheelTest : public testing::Test {
 protected:
  // The parent is declared before the wheel pointer, so it exists when its address is passed here.
  // It owns the wheel and deletes it, so the fixture must not.
  HueSaturationWheelTest() : wheel(new HueSaturationWheel(&parent)) {
    parent.resize(200, 200);
    wheel->setGeometry(0, 0, 169, 169);
    parent.show();
    // EXPECT and not ASSERT, since a fatal assertion returns from the function and cannot be used
    // in a constructor.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&parent));
    Settle();
  }

  // The tones the parameters derive, in the given colours.
  void ShowTones(const ToneParams& params, const std::array<TColor, 3>& colors = kToneColors) {
    wheel->ShowTones(TonesAt(params, colors));
  }

  QWidget parent;
  HueSaturationWheel* wheel;
};

TEST_F(HueSaturationWheelTest, PressAndReleaseChooseThePointForTheToneTheModifiersSelect) {
  // The pixel (0, 0) lies 84 columns and 84 rows from the centre, 118.79 pixels away, which gives
  // a saturation of about 1.494. The square's corners thus choose points well beyond the rim.
  const float corner = static_cast<float>(std::sqrt(2 * 84 * 84) / 79.5);
  struct Case {
    const char* name;
    QPoint at;
    Qt::KeyboardModifiers modifiers;
    WheelPoint expected;
  };
  // Screen rows grow downwards while hues grow counter-clockwise from east, so the top of the
  // wheel is 90 and the bottom 270. At the exact centre there is no angle, and the expected hue is
  // 0.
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
    // New spies for each case, so that the counts start from zero and index 0 is the press and
    // index 1 the release.
    QSignalSpy pressed(wheel, &HueSaturationWheel::pressed);
    QSignalSpy chosen(wheel, &HueSaturationWheel::pointChosen);
    QSignalSpy released(wheel, &HueSaturationWheel::released);
    PressAt(wheel, c.at, c.modifiers);
    EXPECT_EQ(pressed.count(), 1);
    ASSERT_EQ(chosen.count(), 1);
    ExpectPoint(PointAt(chosen, 0), c.expected);
    EXPECT_EQ(released.count(), 0);
    // The release chooses the point once more before the edit ends. A receiver therefore gets two
    // choices for a click that never moved, and must take the second without harm.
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
  // The pointer is 59 pixels right of the centre and 10 above it. Rows grow downwards, so
  // atan2(-10, 59) is -9.62 degrees, and the sign is turned to get 9.62. An offset from the
  // surface's 350 would be a different number, which is what the test tells apart.
  const double angle = -std::atan2(74 - 84, 143 - 84) * 180 / std::numbers::pi;
  ClickAt(wheel, tenDegrees, Qt::ShiftModifier);
  // One choice from the press and one from the release.
  ASSERT_EQ(chosen.count(), 2);
  ExpectPoint(PointAt(chosen, 0), {kShadow, static_cast<float>(angle),
                                   static_cast<float>(std::hypot(143 - 84, 74 - 84) / 79.5)});
}

TEST_F(HueSaturationWheelTest, ShiftPressOnTheSurfaceMarkerChoosesTheSamePointForTheShadow) {
  QSignalSpy chosen(wheel, &HueSaturationWheel::pointChosen);
  ClickAt(wheel, {124, 44});
  ClickAt(wheel, {124, 44}, Qt::ShiftModifier);
  ASSERT_EQ(chosen.count(), 4);
  // Indices 0 and 1 belong to the first click, 2 and 3 to the second, so these are the two
  // presses.
  const WheelPoint surface = PointAt(chosen, 0);
  const WheelPoint shadow = PointAt(chosen, 2);
  EXPECT_EQ(surface.tone, kSurface);
  EXPECT_EQ(shadow.tone, kShadow);
  // Compared without tolerance: the same pixel must go through the same arithmetic whichever tone
  // it is chosen for.
  EXPECT_EQ(shadow.hue, surface.hue);
  EXPECT_EQ(shadow.saturation, surface.saturation);
}

// The modifiers are read anew at each event, not kept from the press. With Shift held during the
// second move only, the choices go surface, surface, shadow, surface, and the release adds the
// last point at its own position.
TEST_F(HueSaturationWheelTest, DragFollowsThePointerAndItsModifiersUntilRelease) {
  QSignalSpy chosen(wheel, &HueSaturationWheel::pointChosen);
  QSignalSpy released(wheel, &HueSaturationWheel::released);
  PressAt(wheel, {164, 84});
  DragTo(wheel, {84, 4});
  DragTo(wheel, {4, 84}, Qt::ShiftModifier);
  EXPECT_EQ(released.count(), 0);
  ReleaseAt(wheel, {84, 164});
  EXPECT_EQ(released.count(), 1);
  // With the button up, neither a hover nor a late drag event may choose anything. The count of
  // four below covers the press, two moves and the release, and would rise if the drag had not
  // ended.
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
  // Each tone is offset from the one before it: the shadow from the surface, the shade from the
  // shadow. On the axes the hues are 0, 0 + 90 = 90 and 90 + 90 = 180, the saturations 1, 0.5 and
  // 1. In the last case the shadow's 0.2 - 0.5 is bounded at 0 before the shade adds 0.5, so the
  // shade sits half way out at column 124; an unbounded -0.3 would leave it at 0.2, near column
  // 100.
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
      {"diagonal; saturations beyond the rim and bounded at zero",
       {.surfaceHue = 135,
        .shadowHueOffset = 135,
        .shadeHueOffset = 90,
        .surfaceSat = 1,
        .shadowSatOffset = 3,
        .shadeSatOffset = -5},
       {27, 27},
       {84, 164},
       {84, 84}},
      {"hues wrapped and the shade's saturation from the shadow's bound",
       {.surfaceHue = 350,
        .shadowHueOffset = 100,
        .shadeHueOffset = -90,
        .surfaceSat = 0.2f,
        .shadowSatOffset = -0.5f,
        .shadeSatOffset = 0.5f},
       {100, 87},
       {84, 84},
       {124, 84}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShowTones(c.params);
    const QImage& shown = wheel->picture();
    ExpectMarker(shown, c.surface, kToneColors[kSurface], kSurfaceRing);
    // Where tones share a point only the upper marker can be read, surface over shadow over shade,
    // so a covered one is left out.
    if (c.shadow != c.surface) ExpectMarker(shown, c.shadow, kToneColors[kShadow], kShadowRing);
    if (c.shade != c.surface && c.shade != c.shadow) {
      ExpectMarker(shown, c.shade, kToneColors[kShade], kShadeRing);
    }
    wheel->clearFocus();  // the focus frame is drawn on screen only
    Settle();
    // Images of different formats never compare equal, so the grab is brought to RGB32 first. The
    // match shows that the screen gets the picture as it is, once the focus frame is gone.
    EXPECT_EQ(wheel->grab().toImage().convertToFormat(QImage::Format_RGB32), shown);
  }
}

TEST_F(HueSaturationWheelTest, SurfaceMarkerIsDrawnOnTop) {
  // Half saturation is 39.75 pixels, so the marker is centred 40 rows above the centre, at row 44.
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
    // Back to the default tones, so that the second case does not start from the answer to the
    // first.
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
      // The shadow is stored as a difference from the surface while the wheel reports absolute
      // values, so the surface's hue and saturation are taken off. Deriving the tones adds them
      // back, and the marker lands where the click was.
      answer.shadowHueOffset = point.hue - answer.surfaceHue;
      answer.shadowSatOffset = point.saturation - answer.surfaceSat;
    }
    ShowTones(answer);
    ExpectMarker(wheel->picture(), {84, 4}, kToneColors[point.tone],
                 point.tone == kSurface ? kSurfaceRing : kShadowRing);
    if (point.tone == kShadow) {
      // Moving the shadow must leave the surface at its default place, hue 0 and saturation 1,
      // which is the rim due east.
      ExpectMarker(wheel->picture(), {164, 84}, kToneColors[kSurface], kSurfaceRing);
    }
  }
}

TEST_F(HueSaturationWheelTest, EveryChangeOfTheTonesRedrawsTheMarkers) {
  ShowTones({});
  ExpectMarker(wheel->picture(), {164, 84}, kToneColors[kSurface], kSurfaceRing);
  ShowTones({.surfaceHue = 90});
  ExpectMarker(wheel->picture(), {84, 4}, kToneColors[kSurface], kSurfaceRing);
  // Only the surface's colour differs from the tones shown just before; its place is the same. A
  // redraw decided by hue and saturation alone would leave the old colour in the marker.
  const std::array<TColor, 3> recolored = {MakeColor(1, 2, 3), kToneColors[kShadow],
                                           kToneColors[kShade]};
  ShowTones({.surfaceHue = 90}, recolored);
  ExpectMarker(wheel->picture(), {84, 4}, recolored[kSurface], kSurfaceRing);
}

TEST_F(HueSaturationWheelTest, AHiddenWheelDrawsTheLatestTonesWhenShownAgain) {
  ShowTones({});
  wheel->hide();
  // These tones arrive while the wheel is hidden, so showing it again must bring the picture up to
  // date without another ShowTones.
  ShowTones({.surfaceHue = 90});
  wheel->show();
  Settle();
  ExpectMarker(wheel->picture(), {84, 4}, kToneColors[kSurface], kSurfaceRing);
  EXPECT_EQ(PixelAt(wheel->grab().toImage(), 84, 4), kToneColors[kSurface]);
}

TEST(HueSaturationWheelSizeTest, AsksALayoutForItsDefaultSizeAndGrowsBothWays) {
  HueSaturationWheel wheel(nullptr);
  EXPECT_EQ(wheel.sizeHint(), QSize(169, 169));
  EXPECT_EQ(wheel.minimumSizeHint(), QSize(169, 169));
  EXPECT_EQ(wheel.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
  EXPECT_EQ(wheel.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
}

// However a layout shapes it, the wheel is drawn anew in the largest square centred in it, the
// panel colour round it; markers, the pointer and key steps all follow that square.
TEST(HueSaturationWheelSizeTest, DrawsAndReadsTheLargestCentredSquare) {
  constexpr TColor kPanel = 0xD6D6D6;
  constexpr TColor kCornerGrey = GreyColor(191);
  struct Case {
    const char* name;
    QSize size;
    QRect square;
  };
  // The spare space is halved in whole pixels. A width of 400 leaves 61 columns beside a 339
  // square, 30 of them on the left; a height of 401 leaves 62 rows, 31 of them above. The odd
  // sides give the square a true centre pixel, 169 for 339 and 84 for 169.
  const Case cases[] = {
      {"the default size", {169, 169}, {0, 0, 169, 169}},
      {"twice the side", {339, 339}, {0, 0, 339, 339}},
      {"wider than tall", {400, 339}, {30, 0, 339, 339}},
      {"taller than wide", {339, 401}, {0, 31, 339, 339}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget parent;
    auto* wheel = new HueSaturationWheel(&parent);
    parent.resize(c.size);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    const ToneParams tones{.surfaceHue = 90, .surfaceSat = 1};
    // The tones are given before the size, so the resize alone has to redraw the markers at their
    // new places.
    wheel->ShowTones(TonesAt(tones, kToneColors));
    wheel->setGeometry({{0, 0}, c.size});
    Settle();

    const QImage& shown = wheel->picture();
    // Fatal, because the pixel reads below use coordinates that exist only in a picture of this
    // size.
    ASSERT_EQ(shown.size(), c.size);
    // This geometry counts from the square's own corner. Whatever is to be found in the widget
    // needs the square's origin added, as for the marker below.
    const WheelGeometry geometry = WheelGeometryOfSide(c.square.width());
    EXPECT_EQ(wheel->wheelGeometry().centre, geometry.centre);
    EXPECT_EQ(wheel->wheelGeometry().fullSaturationDistance, geometry.fullSaturationDistance);
    const QPoint origin = c.square.topLeft();
    const QPoint centre = origin + QPoint(c.square.width() / 2, c.square.width() / 2);
    EXPECT_EQ(PixelAt(shown, origin.x() + 1, origin.y() + 1), kCornerGrey);
    EXPECT_EQ(PixelAt(shown, centre.x(), centre.y()), 0xFFFFFFu);
    if (c.square.left() > 0) {
      EXPECT_EQ(PixelAt(shown, c.square.left() - 1, centre.y()), kPanel);
    }
    if (c.square.top() > 0) {
      EXPECT_EQ(PixelAt(shown, centre.x(), c.square.top() - 1), kPanel);
    }
    const QPoint marker = origin + WheelMarkerCentre(tones.surfaceHue, tones.surfaceSat, geometry);
    // Hue 90 points straight up, so the marker must share the centre's column.
    EXPECT_EQ(marker.x(), centre.x());
    ExpectMarker(shown, marker, kToneColors[kSurface], kSurfaceRing);

    QSignalSpy chosen(wheel, &HueSaturationWheel::pointChosen);
    // A click can only land on a whole pixel, so the distance is cut down, 79.5 to 79 on the
    // default wheel. The expected saturation divides that whole number by the exact distance and
    // comes out a little below 1.
    const int toRim = static_cast<int>(geometry.fullSaturationDistance);
    ClickAt(wheel, centre + QPoint(0, toRim));
    ClickAt(wheel, centre);
    ASSERT_EQ(chosen.count(), 4);
    // Index 0 is the press below the centre and index 2 the press on the centre; the odd ones are
    // the releases.
    ExpectPoint(PointAt(chosen, 0),
                {kSurface, 270, static_cast<float>(toRim / geometry.fullSaturationDistance)});
    ExpectPoint(PointAt(chosen, 2), {kSurface, 0, 0});

    // One key step moves the marker to a neighbouring pixel: on a larger wheel a finer step.
    chosen.clear();
    // Nothing answers the clicks here, so the wheel still shows the tones given above and the key
    // steps from hue 90, not from the point last clicked.
    wheel->setFocus();
    QTest::keyClick(wheel, Qt::Key_Right);
    ASSERT_EQ(chosen.count(), 1);
    const WheelPoint stepped = PointAt(chosen, 0);
    const QPoint moved = WheelMarkerCentre(stepped.hue, stepped.saturation, geometry);
    const QPoint before = WheelMarkerCentre(tones.surfaceHue, tones.surfaceSat, geometry);
    // The larger of the column and row shifts is 1 for each of the eight pixels around the old
    // one, diagonals included.
    EXPECT_EQ(std::max(std::abs(moved.x() - before.x()), std::abs(moved.y() - before.y())), 1);
    // The step may be longer than one pixel of arc when rounding would otherwise leave the marker
    // where it was, but not longer than two: about 1.44 degrees on the default wheel.
    EXPECT_LE(stepped.hue - tones.surfaceHue,
              2 * 180 / std::numbers::pi / geometry.fullSaturationDistance);
  }
}

// The wheel answering its own choices as the window does: the chosen point comes back as the
// surface's hue and saturation.
class WheelKeysTest : public HueSaturationWheelTest {
 protected:
  // The three signals write to one list, so a test can check their order and not only their
  // number. The pointChosen handler then calls Show, which makes the next key start from the point
  // just chosen.
  WheelKeysTest() {
    QObject::connect(wheel, &HueSaturationWheel::pressed, [this] { events.push_back("press"); });
    QObject::connect(wheel, &HueSaturationWheel::released, [this] { events.push_back("release"); });
    QObject::connect(wheel, &HueSaturationWheel::pointChosen,
                     [this](ToneIndex tone, float hue, float saturation) {
                       events.push_back(tone == kSurface ? "surface" : "other tone");
                       Show(hue, saturation);
                     });
    wheel->setFocus();
  }

  // Keeps the values in shown as well as handing them to the wheel, so that Marker and the tests
  // read the same state the wheel draws. It records no event.
  void Show(float hue, float saturation) {
    shown = {.surfaceHue = hue, .surfaceSat = saturation};
    ShowTones(shown);
  }

  // No geometry is passed, so the result fits the fixture's 169-pixel wheel and not a resized one.
  QPoint Marker() const { return WheelMarkerCentre(shown.surfaceHue, shown.surfaceSat); }

  // Sends a turn over the wheel's centre, in the eighths of a degree Qt uses: 120 is one notch of
  // a common mouse. sendEvent delivers at once, so the signals have been recorded when this
  // returns.
  void Turn(int eighths) {
    QWheelEvent turn(QPointF(84, 84), wheel->mapToGlobal(QPointF(84, 84)), {}, {0, eighths},
                     Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(wheel, &turn);
  }

  ToneParams shown;
  std::vector<std::string> events;
};

// One pixel along the marker's circle is 1 / radius radians; along its ray 1 / 79.5 saturation.
TEST_F(WheelKeysTest, EachKeyIsOneEditOnePixelAlongTheMarkersCircleOrRay) {
  // About 0.7207 degrees at the rim. Closer in, the same pixel of arc is a larger angle.
  const double degreesPerRimPixel = 180 / std::numbers::pi / 79.5;
  const double saturationPerPixel = 1 / 79.5;
  struct Case {
    const char* name;
    float hue;
    float saturation;
    Qt::Key key;
    double expectedHue;
    double expectedSaturation;
  };
  // Half way out the radius halves and the step doubles: 10 becomes about 11.44. Past the end of
  // the circle 359.9 + 0.7207 comes round to 0.6207. Beyond the rim the marker is held 80 pixels
  // out, so the turn is 180 / pi / 80 there, and one pixel down leads to 79 pixels, saturation 79
  // / 79.5. Ten pixels are about 0.1258, so page down from 0.05 would pass 0 and is stopped there,
  // with the hue kept for the way out.
  const Case cases[] = {
      {"right turns the hue up", 90, 1, Qt::Key_Right, 90 + degreesPerRimPixel, 1},
      {"left turns it down", 90, 1, Qt::Key_Left, 90 - degreesPerRimPixel, 1},
      {"half way out a pixel is twice the angle", 10, 0.5f, Qt::Key_Right,
       10 + 2 * degreesPerRimPixel, 0.5},
      {"beyond the rim the marker's circle is the rim's", 200, 1.3f, Qt::Key_Left,
       200 - 180 / std::numbers::pi / 80, 1.3},
      {"right past 360 comes round to 0", 359.9f, 1, Qt::Key_Right,
       359.9 + degreesPerRimPixel - 360, 1},
      {"left past 0 comes round to 360", 0, 1, Qt::Key_Left, 360 - degreesPerRimPixel, 1},
      {"up moves out", 30, 0.5f, Qt::Key_Up, 30, 0.5 + saturationPerPixel},
      {"down moves in", 30, 0.5f, Qt::Key_Down, 30, 0.5 - saturationPerPixel},
      {"page up is ten pixels", 300, 0.5f, Qt::Key_PageUp, 300, 0.5 + 10 * saturationPerPixel},
      {"page down is ten pixels", 300, 0.5f, Qt::Key_PageDown, 300, 0.5 - 10 * saturationPerPixel},
      {"up stops at 1", 120, 0.995f, Qt::Key_Up, 120, 1},
      {"page down stops at 0 and keeps the hue", 120, 0.05f, Qt::Key_PageDown, 120, 0},
      {"down from beyond the rim goes a pixel inside the rim", 0, 1.2f, Qt::Key_Down, 0, 79 / 79.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show(c.hue, c.saturation);
    events.clear();
    QTest::keyClick(wheel, c.key);
    // A full press, choice and release for each key, in that order, so that a receiver grouping
    // edits by press and release sees one edit.
    EXPECT_EQ(events, (std::vector<std::string>{"press", "surface", "release"}));
    EXPECT_NEAR(shown.surfaceHue, c.expectedHue, 1e-4);
    EXPECT_NEAR(shown.surfaceSat, c.expectedSaturation, 1e-6);
  }
}

// Without a move not even press and release may be sent, or an empty edit would begin and end. A
// saturation of 1.2 also has to stay as it is: an outward key must not pull it back to 1.
TEST_F(WheelKeysTest, AKeyThatCannotMoveTheMarkerMakesNoEdit) {
  struct Case {
    const char* name;
    float saturation;
    Qt::Key key;
  };
  const Case cases[] = {{"up at 1", 1, Qt::Key_Up},
                        {"up beyond 1", 1.2f, Qt::Key_PageUp},
                        {"down at 0", 0, Qt::Key_Down},
                        {"a key the wheel does not use", 0.5f, Qt::Key_Home}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show(45, c.saturation);
    events.clear();
    QTest::keyClick(wheel, c.key);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(shown.surfaceSat, c.saturation);
  }
}

// However the pixels fall, every press shows the marker on a neighbouring pixel.
TEST_F(WheelKeysTest, EveryStepMovesTheMarkerToANeighbouringPixel) {
  struct Case {
    const char* name;
    float hue;
    float saturation;
    Qt::Key key;
    int presses;
  };
  // At one pixel a press the rim takes about 499.5 presses and the half-way circle 249.8, so both
  // round cases cover about a whole turn, across the 0 and 360 seam. The cases along a ray must
  // end short of saturation 1 or 0, where a key makes no edit and the check for movement would
  // fail.
  const Case cases[] = {
      {"round the rim", 0, 1, Qt::Key_Right, 500},
      {"round half way out, backwards", 17, 0.5f, Qt::Key_Left, 250},
      {"out along a diagonal", 45, 0, Qt::Key_Up, 40},
      {"in along a steep ray", 77, 1, Qt::Key_Down, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show(c.hue, c.saturation);
    for (int i = 0; i < c.presses; ++i) {
      // Marker reads the tones fed back by the last press, so rounding errors would add up over
      // the run and show here.
      const QPoint before = Marker();
      QTest::keyClick(wheel, c.key);
      const QPoint moved = Marker() - before;
      // Fatal, so a run of hundreds of presses stops at the first bad one and names it.
      ASSERT_NE(moved, QPoint()) << "press " << i;
      ASSERT_LE(std::max(std::abs(moved.x()), std::abs(moved.y())), 2) << "press " << i;
    }
  }
  Show(0, 1);
  QTest::keyClick(wheel, Qt::Key_Right);
  EXPECT_EQ(Marker(), QPoint(164, 83)) << "counter-clockwise from east is up";
}

TEST_F(WheelKeysTest, EachWheelNotchIsOneHueStep) {
  Show(90, 1);
  const double degreesPerRimPixel = 180 / std::numbers::pi / 79.5;
  // Two notches in one event make two full edits of press, choice and release, hence the six
  // events.
  Turn(240);
  EXPECT_NEAR(shown.surfaceHue, 90 + 2 * degreesPerRimPixel, 1e-4);
  EXPECT_EQ(events.size(), 6u);
  // Half a notch turns nothing but is remembered; the next half completes 120 and gives the third
  // step. Fine-grained wheels and touchpads rely on this.
  Turn(60);
  EXPECT_NEAR(shown.surfaceHue, 90 + 2 * degreesPerRimPixel, 1e-4);
  Turn(60);
  EXPECT_NEAR(shown.surfaceHue, 90 + 3 * degreesPerRimPixel, 1e-4);
  Turn(-120);
  EXPECT_NEAR(shown.surfaceHue, 90 + 2 * degreesPerRimPixel, 1e-4);
  EXPECT_EQ(shown.surfaceSat, 1);
}

// The pixels of the outermost rows and columns in the highlight colour.
int HighlightedEdgePixels(const QImage& image, const QColor& highlight) {
  int count = 0;
  for (int i = 0; i < image.width(); ++i) {
    for (const QPoint at : {QPoint(i, 0), QPoint(i, image.height() - 1), QPoint(0, i),
                            QPoint(image.width() - 1, i)}) {
      if (image.pixelColor(at).rgb() == highlight.rgb()) ++count;
    }
  }
  return count;
}

TEST_F(WheelKeysTest, TheFocusShowsAsAFrameOnScreenOnly) {
  Show(0, 1);
  Settle();
  const QColor highlight = wheel->palette().color(QPalette::Highlight);
  EXPECT_EQ(wheel->focusPolicy(), Qt::StrongFocus);
  ASSERT_TRUE(wheel->hasFocus());
  // The four edges offer 4 * 169 = 676 reads, so more than 169 asks for over a quarter of them,
  // leaving room below the third that a dotted line covers.
  EXPECT_GT(HighlightedEdgePixels(wheel->grab().toImage(), highlight), 169)
      << "a dotted line, a third of each edge";
  // The frame is painted over the picture on screen and must not get into the picture itself,
  // which other tests compare pixel by pixel.
  EXPECT_EQ(HighlightedEdgePixels(wheel->picture(), highlight), 0);
  wheel->clearFocus();
  Settle();
  EXPECT_EQ(wheel->grab().toImage().convertToFormat(QImage::Format_RGB32), wheel->picture());
}

// How the tone controls show the wheel and wires it to the model.
class WheelInWindowTest : public PanelTest<ToneControls> {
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

// The legend's texts from top to bottom, left to right.
std::vector<std::string> LegendTexts(const QWidget& legend) {
  std::vector<const QLabel*> labels;
  for (const QLabel* label : legend.findChildren<QLabel*>()) {
    if (!label->text().isEmpty()) labels.push_back(label);
  }
  // findChildren returns labels in the order of the object tree, which need not be the order on
  // screen. Sorting by row and then column gives the reading order, and holds as long as the
  // labels share a parent, since x and y are relative to it.
  std::sort(labels.begin(), labels.end(), [](const QLabel* a, const QLabel* b) {
    return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
  });
  std::vector<std::string> texts;
  for (const QLabel* label : labels) texts.push_back(label->text().toStdString());
  return texts;
}

// Beside the wheel, each tone's marker left of the tone's name, the gesture that places it
// below, in the language in effect.
TEST_F(WheelInWindowTest, TheLegendShowsEachMarkerWithItsToneAndGesture) {
  ShowWheel();
  const QWidget* legend = Find<QWidget>("wheelLegend");
  EXPECT_TRUE(legend->isVisible());
  const struct {
    const char* name;
    Language::Choice language;
    std::vector<std::string> texts;
  } cases[] = {
      {"japanese",
       Language::Choice::kJapanese,
       {"表面", "クリック", "影", "Shift+クリック", "陰", "Ctrl+クリック"}},
      {"english",
       Language::Choice::kEnglish,
       {"Surface", "Click", "Shadow", "Shift+Click", "Shade", "Ctrl+Click"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The language is shared by the whole program, so choosing it changes no caption already
    // shown; ShowCaptionsAnew has the panel fetch its texts again.
    Language::Choose(c.language);
    ShowCaptionsAnew(panel);
    Settle();
    EXPECT_EQ(LegendTexts(*legend), c.texts);
  }
  // Back to Japanese, both for the tests that run later and for the samples below, which find
  // their label by its Japanese text.
  Language::Choose(Language::Choice::kJapanese);
  ShowCaptionsAnew(panel);

  const struct {
    const char* sample;
    const char* tone;
    TColor ring;
  } samples[] = {{"surfaceMarkerSample", "表面", kSurfaceRing},
                 {"shadowMarkerSample", "影", kShadowRing},
                 {"shadeMarkerSample", "陰", kShadeRing}};
  for (const auto& m : samples) {
    SCOPED_TRACE(m.sample);
    const auto* sample = Find<WheelMarkerSample>(m.sample);
    const QImage& marker = sample->picture();
    // The sample's centre is (8, 8), so the ring is 5 rows up at row 3. Unlike the wheel's markers
    // the samples are not filled, hence the panel colour at the centre.
    EXPECT_EQ(PixelAt(marker, 8, 3), m.ring) << "the ring, 5 pixels above the centre";
    EXPECT_EQ(PixelAt(marker, 8, 8), kWindowColor) << "the panel shows inside the ring";
    EXPECT_EQ(PixelAt(marker, 0, 0), kWindowColor) << "and around it";
    const QLabel* tone = nullptr;
    for (const QLabel* label : legend->findChildren<QLabel*>()) {
      if (label->text() == QString::fromUtf8(m.tone)) tone = label;
    }
    // Fatal, because the label is dereferenced next.
    ASSERT_NE(tone, nullptr);
    EXPECT_LT(sample->geometry().right(), tone->x());
    EXPECT_NEAR(sample->geometry().center().y(), tone->geometry().center().y(), 2);
  }
}

// The strips show first. After each click the page and the checked button must change together,
// and the two pages are never both visible.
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
  // One click runs the whole way round: the wheel reports the point, the editor stores the hue and
  // derives new colours, and the wheel gets them back for its marker. The checks below follow that
  // path step by step.
  ClickAt(wheel, {84, 4});
  EXPECT_EQ(editor.params().surfaceHue, 90.0f);
  EXPECT_EQ(editor.schemeSlots()[0].params.surfaceHue, 90.0f);
  const TColor surface = editor.tones().colors[kSurface];
  EXPECT_EQ(surface, ColorFromRgb(DeriveTones(editor.params())[kSurface].color));
  ExpectMarker(wheel->picture(), {84, 4}, surface, kSurfaceRing);
  EXPECT_EQ(PixelAt(wheel->grab().toImage(), 84, 4), surface);
}

TEST_F(WheelInWindowTest, ShadowOffsetIsNotWrappedButTheDerivedHueIsThePointersAngle) {
  ShowWheel();
  editor.SetParameter(ToneParameter::kSurfaceHue, 350);
  const double angle = -std::atan2(74 - 84, 143 - 84) * 180 / std::numbers::pi;
  ClickAt(Find<HueSaturationWheel>("hueSaturationWheel"), {143, 74}, Qt::ShiftModifier);
  const ToneParams& params = editor.params();
  // The pointer's 9.62 degrees less the surface's 350 is kept as -340.38, not wrapped to 19.62.
  // Adding 350 again gives the pointer's angle.
  EXPECT_NEAR(params.shadowHueOffset, angle - 350, 1e-4);
  EXPECT_LT(params.shadowHueOffset, -340);
  EXPECT_NEAR(DeriveTones(params)[kShadow].h, angle, 1e-4);

  ShowSliders();
  // Exact equality: the slider must accept an offset below -340 without bounding or rounding it.
  EXPECT_EQ(Find<ToneSlider>("shadowHueSlider")->value(), params.shadowHueOffset);
}

TEST_F(WheelInWindowTest, EachKeyOnTheWheelIsOneUndoStep) {
  ShowWheel();
  auto* wheel = Find<HueSaturationWheel>("hueSaturationWheel");
  // Setting the parameters directly adds no undo step, as the count of 2 after two keys shows.
  editor.SetParams({.surfaceHue = 90, .surfaceSat = 0.5f});
  wheel->setFocus();
  QTest::keyClick(wheel, Qt::Key_Right);
  QTest::keyClick(wheel, Qt::Key_Up);
  // A reference to the editor's own parameters, so the checks after undo read the restored values
  // without asking again.
  const ToneParams& params = editor.params();
  EXPECT_GT(params.surfaceHue, 90);
  EXPECT_GT(params.surfaceSat, 0.5f);
  EXPECT_EQ(history.stack().count(), 2);
  ExpectMarker(wheel->picture(), WheelMarkerCentre(params.surfaceHue, params.surfaceSat),
               editor.tones().colors[kSurface], kSurfaceRing);
  history.stack().undo();
  // Only the last key is taken back: the saturation returns while the hue step stays, so the two
  // keys were not merged.
  EXPECT_EQ(params.surfaceSat, 0.5f);
  EXPECT_GT(params.surfaceHue, 90);
  EXPECT_TRUE(wheel->toolTip().contains(QString::fromUtf8("表面の色相")));
}

TEST_F(WheelInWindowTest, StripsComeBackAfterTheWheel) {
  ShowWheel();
  ClickAt(Find<HueSaturationWheel>("hueSaturationWheel"), {84, 4});
  ShowSliders();
  const ToneSlider* hue = Find<ToneSlider>("surfaceHueSlider");
  EXPECT_TRUE(hue->isVisible());
  EXPECT_FLOAT_EQ(hue->value(), 90);
  EXPECT_FLOAT_EQ(editor.params().surfaceHue, 90);
}

// In a panel taller than its first size, the wheel takes the spare height when it shows; the
// strips leave it below the colour fields, which so stay under the swatches.
TEST(ToneControlsHeightTest, SpareHeightGrowsTheWheelOrLiesBelowTheColorFields) {
  ToneEditor editor;
  PaletteDocument document;
  EditHistory history{editor, document};
  ToneControls panel(editor, history, nullptr);
  panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
  // 400 pixels more than the smallest height, measured while the strips show. The bounds of 300
  // below leave 100 for differences between the two pages and their margins.
  panel.resize(panel.width(), panel.minimumSizeHint().height() + 400);
  Settle();
  // Positions are mapped to the panel, since the widgets sit in nested containers and their own y
  // values could not be compared. The bottom below is the first row under the widget.
  const auto topIn = [&panel](const char* name) {
    const auto* widget = panel.findChild<QWidget*>(QString::fromLatin1(name));
    return widget->mapTo(&panel, QPoint(0, 0)).y();
  };
  const auto bottomIn = [&panel](const char* name) {
    const auto* widget = panel.findChild<QWidget*>(QString::fromLatin1(name));
    return widget->mapTo(&panel, QPoint(0, widget->height())).y();
  };
  // Taken while the strips show and used again at the end, when the colour fields must be back
  // under the swatches.
  const int swatchesBottom = bottomIn("shadeSwatch");
  EXPECT_LT(topIn("toneColorFields") - swatchesBottom, 20);
  EXPECT_GT(panel.height() - bottomIn("toneColorFields"), 300);

  QTest::mouseClick(panel.findChild<QToolButton*>("wheelViewButton"), Qt::LeftButton);
  Settle();
  EXPECT_GT(panel.findChild<HueSaturationWheel*>("hueSaturationWheel")->height(), 169 + 300);
  EXPECT_GE(topIn("toneColorFields"), bottomIn("hueSaturationWheel"));

  QTest::mouseClick(panel.findChild<QToolButton*>("sliderViewButton"), Qt::LeftButton);
  Settle();
  EXPECT_LT(topIn("toneColorFields") - swatchesBottom, 20);
}

}  // namespace
}  // namespace tintfolio
