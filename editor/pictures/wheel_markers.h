#pragma once

#include <QImage>
#include <QPoint>
#include <array>

#include "color/color_math.h"

namespace tintfolio {

// The wheel's geometry, shared by reading the pointer and drawing the markers: the centre pixel
// and the distance from it at which the saturation is 1.
inline constexpr int kWheelCentre = 84;
inline constexpr double kFullSaturationDistance = 79.5;
// The farthest from the centre a marker is drawn, whatever its saturation.
inline constexpr float kRimRadius = 80;

// One tone's marker on the hue/saturation wheel: where it sits and how it is coloured.
struct WheelMarker {
  float hue = 0;         // absolute, in degrees counter-clockwise from east; any value
  float saturation = 0;  // any value; the drawing radius is limited to the rim
  TColor ring = 0;
  TColor inner = 0;
};

// The wheel pixel a marker is centred on.
QPoint WheelMarkerCentre(float hue, float saturation);

// The wheel backdrop with the markers drawn over it, the last one on top.
QImage ComposeWheel(const QImage& backdrop, const std::array<WheelMarker, 3>& markers);

}  // namespace tintfolio
