#include "editor/pictures/wheel_markers.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "editor/pictures/window_colors.h"

namespace tintfolio {
namespace {

// The truncation below rounds to the nearest pixel about the centre.
constexpr double kRoundedCentre = kWheelCentre + 0.5;
constexpr double kDegreesToRadians = 0.01745328;

// A filled circle with a white outline in the box (x, y)-(x + diameter, y + diameter), right and
// bottom edges excluded.
void DrawDisc(QPainter& painter, int x, int y, int diameter, TColor fill) {
  painter.setBrush(ToQColor(fill));
  painter.drawEllipse(QRect(x, y, diameter - 1, diameter - 1));
}

}  // namespace

QPoint WheelMarkerCentre(float hue, float saturation) {
  const float radius =
      std::clamp(static_cast<float>(saturation * kFullSaturationDistance + 0.5), 0.0f, kRimRadius);
  // Measured clockwise from 360 - hue, so on screen (y downward) the marker lies at the hue
  // counter-clockwise from east.
  const float angle = static_cast<float>((360.0 - hue) * kDegreesToRadians);
  return {TruncateToInt(radius * std::cos(static_cast<double>(angle)) + kRoundedCentre),
          TruncateToInt(radius * std::sin(static_cast<double>(angle)) + kRoundedCentre)};
}

QImage ComposeWheel(const QImage& backdrop, const std::array<WheelMarker, 3>& markers) {
  QImage wheel = backdrop.convertToFormat(QImage::Format_RGB888);
  QPainter painter(&wheel);
  painter.setPen(QPen(Qt::white, 1));
  for (const WheelMarker& marker : markers) {
    const QPoint at = WheelMarkerCentre(marker.hue, marker.saturation);
    DrawDisc(painter, at.x() - 7, at.y() - 7, 14, marker.ring);
    DrawDisc(painter, at.x() - 4, at.y() - 4, 8, marker.inner);
  }
  return wheel;
}

}  // namespace tintfolio
