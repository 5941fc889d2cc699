#include "editor/widgets/hue_saturation_wheel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "editor/pictures/window_colors.h"
#include "resources/pictures.h"

namespace tintfolio {
namespace {

// Degrees counter-clockwise from east as seen on screen, in -180..180.
float WheelAngle(double dx, double dy) {
  const float turns = static_cast<float>(-std::atan2(dy, dx) * (1 / std::numbers::pi));
  return static_cast<float>(turns * 180.0);
}

struct WheelPoint {
  float hue;
  float saturation;
};

// `at` in the wheel's own pixels, its top-left corner (0, 0).
WheelPoint WheelPointAt(QPoint at, const WheelGeometry& geometry) {
  const double dx = at.x() - geometry.centre;
  const double dy = at.y() - geometry.centre;
  const double distance = std::sqrt(dx * dx + dy * dy);
  float angle = WheelAngle(dx, dy);
  if (angle < 0) angle = static_cast<float>(angle + 360.0);
  return {angle, static_cast<float>(distance / geometry.fullSaturationDistance)};
}

ToneIndex ToneOf(Qt::KeyboardModifiers modifiers) {
  if (modifiers.testFlag(Qt::ShiftModifier)) return kShadow;
  if (modifiers.testFlag(Qt::ControlModifier)) return kShade;
  return kSurface;
}

constexpr int kPageSteps = 10;
// A marker at the centre has no circle to move along; it turns as one a pixel out would.
constexpr double kInnermostRadius = 1;

// A step too small to move the marker off its pixel takes up to this many more steps.
constexpr int kMostExtraSteps = 3;

// The surface marker `pixels` pixels along its circle, counter-clockwise for more, its hue kept
// in 0..360.
WheelMarker HueStepped(WheelMarker surface, int pixels, const WheelGeometry& geometry) {
  const double radius =
      std::clamp(static_cast<double>(surface.saturation) * geometry.fullSaturationDistance,
                 kInnermostRadius, static_cast<double>(geometry.rimRadius));
  double hue = std::fmod(surface.hue + pixels * (180 / std::numbers::pi) / radius, 360.0);
  if (hue < 0) hue += 360;
  surface.hue = static_cast<float>(hue);
  return surface;
}

// The surface marker `pixels` pixels out from the centre along its ray, kept within 0..1 as the
// surface's saturation strip keeps it; one beyond that range only comes back, from the rim where
// it is shown.
WheelMarker SaturationStepped(WheelMarker surface, int pixels, const WheelGeometry& geometry) {
  const double shown = std::min(static_cast<double>(surface.saturation),
                                geometry.rimRadius / geometry.fullSaturationDistance);
  const double stepped = shown + pixels / geometry.fullSaturationDistance;
  surface.saturation =
      pixels > 0 ? std::max(surface.saturation, static_cast<float>(std::min(stepped, 1.0)))
                 : std::min(surface.saturation, static_cast<float>(std::max(stepped, 0.0)));
  return surface;
}

// The first of `pixels`, one more, two more... steps that shows the marker on another pixel.
WheelMarker SteppedOffItsPixel(const WheelMarker& surface, int pixels,
                               const WheelGeometry& geometry,
                               WheelMarker (*step)(WheelMarker, int, const WheelGeometry&)) {
  const auto pixelOf = [&geometry](const WheelMarker& marker) {
    return WheelMarkerCentre(marker.hue, marker.saturation, geometry);
  };
  const QPoint shown = pixelOf(surface);
  const int further = pixels > 0 ? 1 : -1;
  WheelMarker stepped = step(surface, pixels, geometry);
  for (int extra = 1; extra <= kMostExtraSteps && pixelOf(stepped) == shown; ++extra) {
    stepped = step(surface, pixels + extra * further, geometry);
  }
  return stepped;
}

}  // namespace

HueSaturationWheel::HueSaturationWheel(QWidget* parent)
    : PictureWidget(parent, {kWheelSide, kWheelSide}) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setFocusPolicy(Qt::StrongFocus);
}

WheelGeometry HueSaturationWheel::wheelGeometry() const {
  return WheelGeometryOfSide(CentredSquare().width());
}

// The surface marker is drawn last, on top.
void HueSaturationWheel::ShowTones(const ToneColors& tones) {
  const auto marker = [&tones](ToneIndex tone) {
    return WheelMarker{tones.hues[tone], tones.saturations[tone], kWheelMarkerRings[tone],
                       tones.colors[tone]};
  };
  markers_ = {marker(kShade), marker(kShadow), marker(kSurface)};
  // A hidden wheel composes when it comes into view.
  if (isVisible()) ComposeInTime([this] { Compose(); });
}

// The backdrop depends on the side alone, so it is drawn again only when the side changes.
const QImage& HueSaturationWheel::Backdrop() {
  const int side = static_cast<int>(std::ceil(CentredSquare().width() * PictureScale()));
  if (backdrop_.width() != side)
    backdrop_ = WheelPicture(side).convertToFormat(QImage::Format_RGB32);
  return backdrop_;
}

// The wheel is the largest square centred in the widget, drawn for the screen's pixels; the
// panel colour fills the rest.
void HueSaturationWheel::Compose() {
  QImage wheel = ComposeWheel(Backdrop(), markers_, PictureScale());
  wheel.setDevicePixelRatio(PictureScale());
  ShowPicture(wheel, CentredSquare().topLeft(), ToQColor(kWindowColor));
}

void HueSaturationWheel::Recompose() {
  if (isVisible()) Compose();
}

void HueSaturationWheel::showEvent(QShowEvent*) { Compose(); }

void HueSaturationWheel::ChoosePointOf(const QMouseEvent& event) {
  const QPoint at = event.position().toPoint() - CentredSquare().topLeft();
  const WheelPoint point = WheelPointAt(at, wheelGeometry());
  Q_EMIT pointChosen(ToneOf(event.modifiers()), point.hue, point.saturation);
}

void HueSaturationWheel::ChooseAsPress(const WheelMarker& surface) {
  if (surface.hue == markers_.back().hue && surface.saturation == markers_.back().saturation) {
    return;
  }
  Q_EMIT pressed();
  Q_EMIT pointChosen(kSurface, surface.hue, surface.saturation);
  Q_EMIT released();
}

void HueSaturationWheel::StepHue(int pixels) {
  ChooseAsPress(SteppedOffItsPixel(markers_.back(), pixels, wheelGeometry(), HueStepped));
}

void HueSaturationWheel::StepSaturation(int pixels) {
  ChooseAsPress(SteppedOffItsPixel(markers_.back(), pixels, wheelGeometry(), SaturationStepped));
}

void HueSaturationWheel::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Right:
      return StepHue(1);
    case Qt::Key_Left:
      return StepHue(-1);
    case Qt::Key_Up:
      return StepSaturation(1);
    case Qt::Key_Down:
      return StepSaturation(-1);
    case Qt::Key_PageUp:
      return StepSaturation(kPageSteps);
    case Qt::Key_PageDown:
      return StepSaturation(-kPageSteps);
    default:
      PictureWidget::keyPressEvent(event);
  }
}

// As on the hue strip, a wheel turned away from the user turns the hue up; each notch is one step.
void HueSaturationWheel::wheelEvent(QWheelEvent* event) {
  const int steps = TakeWheelNotches(*event);
  for (int i = 0; i < std::abs(steps); ++i) StepHue(steps > 0 ? 1 : -1);
  event->accept();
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
