#include "editor/widgets/hue_saturation_wheel.h"

#include <QMouseEvent>
#include <cmath>
#include <numbers>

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

struct WheelPoint {
  float hue;
  float saturation;
};

WheelPoint WheelPointAt(QPoint at) {
  const int dx = at.x() - kWheelCentre;
  const int dy = at.y() - kWheelCentre;
  const double distance = std::sqrt(dx * dx + dy * dy);
  float angle = WheelAngle(at.x(), at.y());
  if (angle < 0) angle = static_cast<float>(angle + 360.0);
  return {angle, static_cast<float>(distance / kFullSaturationDistance)};
}

ToneIndex ToneOf(Qt::KeyboardModifiers modifiers) {
  if (modifiers.testFlag(Qt::ShiftModifier)) return kShadow;
  if (modifiers.testFlag(Qt::ControlModifier)) return kShade;
  return kSurface;
}

float Sum(float a, float b) { return static_cast<float>(static_cast<double>(a) + b); }

}  // namespace

HueSaturationWheel::HueSaturationWheel(QWidget* parent) : PictureWidget(parent) {}

// The shadow and the shade sit at their absolute hue and saturation, unwrapped and unlimited;
// the surface marker is drawn last, on top.
void HueSaturationWheel::ShowTones(const ToneParams& params, const std::array<TColor, 3>& colors) {
  const float shadowHue = Sum(params.surfaceHue, params.shadowHueOffset);
  const float shadowSat = Sum(params.surfaceSat, params.shadowSatOffset);
  const std::array<WheelMarker, 3> markers{{
      {Sum(shadowHue, params.shadeHueOffset), Sum(shadowSat, params.shadeSatOffset), kShadeRing,
       colors[kShade]},
      {shadowHue, shadowSat, kShadowRing, colors[kShadow]},
      {params.surfaceHue, params.surfaceSat, kSurfaceRing, colors[kSurface]},
  }};
  markers_ = markers;
  // A hidden wheel composes when it comes into view.
  if (isVisible()) Compose();
}

void HueSaturationWheel::Compose() { ShowPicture(ComposeWheel(HueWheelPicture(), markers_)); }

void HueSaturationWheel::showEvent(QShowEvent*) { Compose(); }

void HueSaturationWheel::ChoosePointOf(const QMouseEvent& event) {
  const WheelPoint point = WheelPointAt(event.position().toPoint());
  Q_EMIT pointChosen(ToneOf(event.modifiers()), point.hue, point.saturation);
}

void HueSaturationWheel::mousePressEvent(QMouseEvent* event) {
  dragging_ = true;
  Q_EMIT pressed();
  ChoosePointOf(*event);
}

void HueSaturationWheel::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) ChoosePointOf(*event);
}

void HueSaturationWheel::mouseReleaseEvent(QMouseEvent* event) {
  if (!dragging_) return;
  dragging_ = false;
  ChoosePointOf(*event);
  Q_EMIT released();
}

}  // namespace tintfolio
