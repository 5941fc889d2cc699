#pragma once

#include <QImage>
#include <QPoint>
#include <array>

#include "color/color_math.h"

namespace tintfolio {

// The wheel's geometry at its default side of 169 pixels, shared by reading the pointer and
// drawing the markers: the centre pixel and the distance from it at which the saturation is 1.
inline constexpr int kWheelSide = 169;
inline constexpr int kWheelCentre = 84;
inline constexpr double kFullSaturationDistance = 79.5;
// The farthest from the centre a marker is drawn, whatever its saturation.
inline constexpr float kRimRadius = 80;

// The same geometry for a wheel of another side, scaled with it: the centre (on both axes, between
// two pixels for an even side), the distance of saturation 1 and the rim.
struct WheelGeometry {
  double centre = kWheelCentre;
  double fullSaturationDistance = kFullSaturationDistance;
  float rimRadius = kRimRadius;
};
WheelGeometry WheelGeometryOfSide(int side);

// The colour of each tone's marker ring, by tone index: surface, shadow, shade.
inline constexpr std::array<TColor, 3> kWheelMarkerRings = {0x0000FF, 0x800080, 0xFF0000};

// One tone's marker on the hue/saturation wheel: where it sits and how it is coloured.
struct WheelMarker {
  float hue = 0;         // absolute, in degrees counter-clockwise from east; any value
  float saturation = 0;  // any value; the drawing radius is limited to the rim
  TColor ring = 0;
  TColor inner = 0;
};

// The wheel pixel a marker is centred on.
QPoint WheelMarkerCentre(float hue, float saturation, const WheelGeometry& geometry = {});

// The wheel backdrop with the markers drawn over it, the last one on top, placed by the geometry
// of the backdrop's side, in the window's 32-bit pixels (a 32-bit backdrop is only copied). The
// markers keep their size whatever the side: 14 pixels across times `markerScale`, the screen's
// pixels a unit.
QImage ComposeWheel(const QImage& backdrop, const std::array<WheelMarker, 3>& markers,
                    double markerScale = 1);

// A marker alone, as ComposeWheel draws it, centred on a transparent square of
// kWheelMarkerGlyphSide units and drawn for a screen of `markerScale` pixels a unit.
inline constexpr int kWheelMarkerGlyphSide = 16;
QImage WheelMarkerGlyph(TColor ring, TColor inner, double markerScale = 1);

}  // namespace tintfolio
