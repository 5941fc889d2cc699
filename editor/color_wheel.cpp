// The hue/saturation wheel page and the buttons that switch between it and the strips.
#include <QToolButton>
#include <array>
#include <cmath>
#include <numbers>

#include "editor/UTintfolio.h"
#include "editor/wheel_markers.h"
#include "resources/pictures.h"

namespace tintfolio {
namespace {

constexpr TColor kSurfaceRing = 0x0000FF;
constexpr TColor kShadowRing = 0x800080;
constexpr TColor kShadeRing = 0xFF0000;

// The backdrop is fixed; draw it once.
const QImage& HueWheelPicture() {
  static const QImage picture = WheelPicture();
  return picture;
}

// Degrees counter-clockwise from east as seen on screen, in -180..180.
float WheelAngle(int x, int y) {
  const float turns =
      static_cast<float>(-std::atan2(y - kWheelCentre, x - kWheelCentre) * (1 / std::numbers::pi));
  return static_cast<float>(turns * 180.0);
}

// The hue and saturation a point of the wheel stands for; neither is limited.
struct WheelPoint {
  float hue;
  float saturation;
};

WheelPoint WheelPointAt(int x, int y) {
  const int dx = x - kWheelCentre;
  const int dy = y - kWheelCentre;
  const double distance = std::sqrt(dx * dx + dy * dy);
  float angle = WheelAngle(x, y);
  if (angle < 0) angle = static_cast<float>(angle + 360.0);
  return {angle, static_cast<float>(distance / kFullSaturationDistance)};
}

}  // namespace

void TForm1::sbMapClick() {
  Panel1->hide();
  Panel2->show();
}

void TForm1::sbSliderClick() {
  Panel1->show();
  Panel2->hide();
}

void TForm1::PaintWheel() {
  if (paintingWheel) return;
  paintingWheel = true;
  const float shadowHue = static_cast<float>(static_cast<double>(surfaceHue) + shadowHueOffset);
  const float shadowSat = static_cast<float>(static_cast<double>(surfaceSat) + shadowSatOffset);
  const float shadeHue = static_cast<float>(static_cast<double>(shadowHue) + shadeHueOffset);
  const float shadeSat = static_cast<float>(static_cast<double>(shadowSat) + shadeSatOffset);
  const std::array<WheelMarker, 3> markers{{
      {shadeHue, shadeSat, kShadeRing, pC3->color()},
      {shadowHue, shadowSat, kShadowRing, pC2->color()},
      {surfaceHue, surfaceSat, kSurfaceRing, pC1->color()},
  }};  // the surface marker ends on top
  wheelBitmap = ComposeWheel(HueWheelPicture(), markers);
  PaintBox1->CopyImage(wheelBitmap);
  paintingWheel = false;
}

// A shadow or shade goes exactly where the pointer is, whatever the tones before it, so its
// offsets are whatever difference that takes; they are not brought into the strips' ranges.
void TForm1::ApplyWheelPoint(int x, int y, Qt::KeyboardModifiers shift) {
  const WheelPoint point = WheelPointAt(x, y);
  if (shift.testFlag(Qt::ShiftModifier)) {
    shadowHueOffset = static_cast<float>(static_cast<double>(point.hue) - surfaceHue);
    shadowSatOffset = static_cast<float>(static_cast<double>(point.saturation) - surfaceSat);
  } else if (shift.testFlag(Qt::ControlModifier)) {
    shadeHueOffset = static_cast<float>(static_cast<double>(point.hue) -
                                        (static_cast<double>(surfaceHue) + shadowHueOffset));
    shadeSatOffset = static_cast<float>(static_cast<double>(point.saturation) -
                                        (static_cast<double>(surfaceSat) + shadowSatOffset));
  } else {
    surfaceHue = point.hue;
    surfaceSat = point.saturation;
  }
  UpdateTones();
  PaintPreview();
  PaintWheel();
}

void TForm1::PaintBox1MouseDown(PaintBox&, Qt::MouseButton, Qt::KeyboardModifiers shift, int x,
                                int y) {
  dragging = true;
  ApplyWheelPoint(x, y, shift);
}

void TForm1::PaintBox1MouseMove(PaintBox&, Qt::MouseButton, Qt::KeyboardModifiers shift, int x,
                                int y) {
  if (dragging) ApplyWheelPoint(x, y, shift);
}

void TForm1::PaintBox1MouseUp(PaintBox&, Qt::MouseButton, Qt::KeyboardModifiers shift, int x,
                              int y) {
  dragging = false;
  ApplyWheelPoint(x, y, shift);
}

}  // namespace tintfolio
