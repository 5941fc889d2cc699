#pragma once

#include <cstdint>

namespace tintfolio {

// Conversions of the colour models foreign palettes use to 8-bit sRGB. Arguments are finite
// (readers refuse NaN and infinities first); results out of gamut are clamped.
struct Rgb8 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Rgb8&, const Rgb8&) = default;
};

// A fraction 0..1 as a level, rounded half up, clamped.
std::uint8_t UnitToByte(double unit);

Rgb8 RgbFromUnits(double r, double g, double b);

// Hue in degrees, saturation and brightness as fractions.
Rgb8 RgbFromHsb(double hue, double saturation, double brightness);

// Ink coverages as fractions (0 = no ink): the plain formula without a printing profile,
// R = (1 - C)(1 - K).
Rgb8 RgbFromCmyk(double c, double m, double y, double k);

// CIE L*a*b* (L 0..100) and CIE XYZ (white Y = 1) relative to the D50 white that print and
// palette files use, adapted to D65 (Bradford) and encoded as sRGB.
Rgb8 RgbFromLab(double l, double a, double b);
Rgb8 RgbFromXyz(double x, double y, double z);

}  // namespace tintfolio
