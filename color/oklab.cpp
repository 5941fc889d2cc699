#include "color/oklab.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "color/lightness.h"

namespace tintfolio {
namespace {

// Each of the 256 levels, converted once.
const std::array<double, 256>& LinearLevels() {
  static const std::array<double, 256> levels = [] {
    std::array<double, 256> table{};
    for (int level = 0; level < 256; ++level) table[level] = LinearFromEncoded(level / 255.0);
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

OkLab OkLabOfLinear(double r, double g, double b) {
  const auto cone = [r, g, b](const double(&row)[3]) {
    return std::cbrt(row[0] * r + row[1] * g + row[2] * b);
  };
  const double l = cone(kOkLabLms[0]);
  const double m = cone(kOkLabLms[1]);
  const double s = cone(kOkLabLms[2]);
  return {kOkLabLWeights[0] * l + kOkLabLWeights[1] * m + kOkLabLWeights[2] * s,
          1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
          0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

OkLab SrgbToOkLab(TColor color) {
  const std::array<double, 256>& linear = LinearLevels();
  return OkLabOfLinear(linear[RedOf(color)], linear[GreenOf(color)], linear[BlueOf(color)]);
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
