#include "editor/pictures/wheel_markers.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "editor/pictures/window_colors.h"

namespace tintfolio {
namespace {

constexpr double kDegreesToRadians = 0.01745328;

// A filled circle with a white outline, `diameter` across (right and bottom edges excluded),
// centred on `at` as a default marker of an even diameter is: half of it left of and above `at`.
void DrawDisc(QPainter& painter, QPoint at, int diameter, TColor fill) {
  painter.setBrush(ToQColor(fill));
  painter.drawEllipse(
      QRect(at.x() - diameter / 2, at.y() - diameter / 2, diameter - 1, diameter - 1));
}

int Scaled(int pixels, double scale) { return static_cast<int>(std::lround(pixels * scale)); }

// The ring that tells the tone around a disc of the colour it stands for, each outlined in white.
void DrawMarker(QPainter& painter, QPoint at, TColor ring, TColor inner, double scale) {
  painter.setPen(QPen(Qt::white, Scaled(1, scale)));
  DrawDisc(painter, at, Scaled(14, scale), ring);
  DrawDisc(painter, at, Scaled(8, scale), inner);
}

}  // namespace

WheelGeometry WheelGeometryOfSide(int side) {
  const double scale = side / static_cast<double>(kWheelSide);
  return {(side - 1) / 2.0, kFullSaturationDistance * scale,
          static_cast<float>(kRimRadius * scale)};
}

QPoint WheelMarkerCentre(float hue, float saturation, const WheelGeometry& geometry) {
  const float radius =
      std::clamp(static_cast<float>(saturation * geometry.fullSaturationDistance + 0.5), 0.0f,
                 geometry.rimRadius);
  // Measured clockwise from 360 - hue, so on screen (y downward) the marker lies at the hue
  // counter-clockwise from east. The truncation rounds to the nearest pixel about the centre.
  const float angle = static_cast<float>((360.0 - hue) * kDegreesToRadians);
  const double roundedCentre = geometry.centre + 0.5;
  return {TruncateToInt(radius * std::cos(static_cast<double>(angle)) + roundedCentre),
          TruncateToInt(radius * std::sin(static_cast<double>(angle)) + roundedCentre)};
}

QImage ComposeWheel(const QImage& backdrop, const std::array<WheelMarker, 3>& markers,
                    double markerScale) {
  const WheelGeometry geometry = WheelGeometryOfSide(backdrop.width());
  QImage wheel = backdrop.convertToFormat(QImage::Format_RGB32);
  QPainter painter(&wheel);
  for (const WheelMarker& marker : markers) {
    DrawMarker(painter, WheelMarkerCentre(marker.hue, marker.saturation, geometry), marker.ring,
               marker.inner, markerScale);
  }
  return wheel;
}

QImage WheelMarkerGlyph(TColor ring, TColor inner, double markerScale) {
  const int side = Scaled(kWheelMarkerGlyphSide, markerScale);
  QImage glyph(side, side, QImage::Format_ARGB32_Premultiplied);
  glyph.fill(Qt::transparent);
  {
    QPainter painter(&glyph);
    DrawMarker(painter, QPoint(side / 2, side / 2), ring, inner, markerScale);
  }
  glyph.setDevicePixelRatio(markerScale);
  return glyph;
}

}  // namespace tintfolio
