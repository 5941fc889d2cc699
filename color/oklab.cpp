#include "color/oklab.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tintfolio {
namespace {

double LinearFromEncoded(double level) {
  const double c = level / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Each of the 256 levels, converted once.
const std::array<double, 256>& LinearLevels() {
  static const std::array<double, 256> levels = [] {
    std::array<double, 256> table{};
    for (int level = 0; level < 256; ++level) table[level] = LinearFromEncoded(level);
    return table;
  }();
  return levels;
}

// NaN, which no comparison lets through, becomes 0.
int EncodedLevel(double linear) {
  const double c = linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
  const double level = std::round(c * 255);
  if (!(level > 0)) return 0;
  return level < 255 ? static_cast<int>(level) : 255;
}

}  // namespace

OkLab SrgbToOkLab(TColor color) {
  const std::array<double, 256>& linear = LinearLevels();
  const double r = linear[RedOf(color)];
  const double g = linear[GreenOf(color)];
  const double b = linear[BlueOf(color)];
  const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
  const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
  const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
  return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
          1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
          0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

TColor OkLabToSrgb(const OkLab& lab) {
  const double l = lab.L + 0.3963377774 * lab.a + 0.2158037573 * lab.b;
  const double m = lab.L - 0.1055613458 * lab.a - 0.0638541728 * lab.b;
  const double s = lab.L - 0.0894841775 * lab.a - 1.2914855480 * lab.b;
  const double l3 = l * l * l;
  const double m3 = m * m * m;
  const double s3 = s * s * s;
  return MakeColor(EncodedLevel(4.0767416621 * l3 - 3.3077115913 * m3 + 0.2309699292 * s3),
                   EncodedLevel(-1.2684380046 * l3 + 2.6097574011 * m3 - 0.3413193965 * s3),
                   EncodedLevel(-0.0041960863 * l3 - 0.7034186147 * m3 + 1.7076147010 * s3));
}

}  // namespace tintfolio
