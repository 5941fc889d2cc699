#include "import/color_models.h"

#include <algorithm>
#include <cmath>

#include "color/color_math.h"

namespace tintfolio {
namespace {

// D50 reference white.
constexpr double kWhiteX = 0.96422;
constexpr double kWhiteY = 1.0;
constexpr double kWhiteZ = 0.82521;

// Within [low, high]; NaN, which an overflow in the arithmetic above can make, gives `low`.
double Bounded(double value, double low, double high) {
  if (!(value > low)) return low;
  return std::min(value, high);
}

double SrgbEncoded(double linear) {
  linear = Bounded(linear, 0.0, 1.0);
  return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

// The inverse of the L*a*b* companding function.
double LabInverse(double t) {
  constexpr double kEpsilon = 6.0 / 29.0;
  return t > kEpsilon ? t * t * t : 3 * kEpsilon * kEpsilon * (t - 4.0 / 29.0);
}

}  // namespace

std::uint8_t UnitToByte(double unit) {
  return static_cast<std::uint8_t>(Bounded(unit, 0.0, 1.0) * 255 + 0.5);
}

Rgb8 RgbFromUnits(double r, double g, double b) {
  return {UnitToByte(r), UnitToByte(g), UnitToByte(b)};
}

Rgb8 RgbFromHsb(double hue, double saturation, double brightness) {
  const Rgb rgb = HsvToRgb(static_cast<float>(Bounded(hue, 0.0, 360.0)),
                           static_cast<float>(Bounded(saturation, 0.0, 1.0)),
                           static_cast<float>(Bounded(brightness, 0.0, 1.0)));
  return RgbFromUnits(rgb.r, rgb.g, rgb.b);
}

Rgb8 RgbFromCmyk(double c, double m, double y, double k) {
  auto channel = [k](double ink) {
    return (1 - Bounded(ink, 0.0, 1.0)) * (1 - Bounded(k, 0.0, 1.0));
  };
  return RgbFromUnits(channel(c), channel(m), channel(y));
}

Rgb8 RgbFromLab(double l, double a, double b) {
  const double fy = (l + 16) / 116;
  const double fx = fy + a / 500;
  const double fz = fy - b / 200;
  return RgbFromXyz(kWhiteX * LabInverse(fx), kWhiteY * LabInverse(fy), kWhiteZ * LabInverse(fz));
}

// The sRGB matrix for D50 XYZ, with the Bradford adaptation to D65 folded in.
Rgb8 RgbFromXyz(double x, double y, double z) {
  const double r = 3.1338561 * x - 1.6168667 * y - 0.4906146 * z;
  const double g = -0.9787684 * x + 1.9161415 * y + 0.0334540 * z;
  const double bl = 0.0719453 * x - 0.2289914 * y + 1.4052427 * z;
  return RgbFromUnits(SrgbEncoded(r), SrgbEncoded(g), SrgbEncoded(bl));
}

}  // namespace tintfolio
