#include "color/color_math.h"

#include <algorithm>
#include <cmath>

namespace tintfolio {

// Every assignment to a float below is a deliberate rounding point; the arithmetic between them
// is done in double.

Hsv RgbToHsv(float r, float g, float b) {
  const float max = std::max({r, g, b});
  const float min = std::min({r, g, b});
  Hsv hsv;
  hsv.v = max;
  if (max == 0 || max == min) return hsv;

  const double range = static_cast<double>(max) - min;
  hsv.s = static_cast<float>(range / max);
  const float rc = static_cast<float>((static_cast<double>(max) - r) / range);
  const float gc = static_cast<float>((static_cast<double>(max) - g) / range);
  const float bc = static_cast<float>((static_cast<double>(max) - b) / range);

  float h;
  if (r == max) {
    h = static_cast<float>(static_cast<double>(bc) - gc);
  } else if (g == max) {
    h = static_cast<float>(2.0 + rc - bc);
  } else {
    h = static_cast<float>(4.0 + gc - rc);
  }
  h = static_cast<float>(h * 60.0);
  if (h < 0) h = static_cast<float>(h + 360.0);
  hsv.h = h;
  return hsv;
}

// A hue too far from 0..360 for its sector count to fit an int, an infinite one or NaN leaves
// no fraction below 1 after the truncation; it takes the start of the sector it stopped at.
HueSector SplitHue(float h) {
  const double sector = h / 60.0;
  const int i = TruncateToInt(sector);
  const double fraction = sector - i;
  return {i % 6, static_cast<float>(std::abs(fraction) < 1 ? fraction : 0.0)};
}

Rgb HsvToRgb(float h, float s, float v) {
  if (s == 0) return {v, v, v};
  return ValueRamp(SplitHue(h), s).At(v);
}

// In double no square of an int overflows, and each is exact up to 2^53, so for differences
// whose squares fit 32 bits the sum is the one of 32-bit squares, bit for bit.
int ColorDistance(int dr, int dg, int db) {
  const auto square = [](int d) { return static_cast<double>(d) * d; };
  return TruncateToInt(square(dr) * kRedWeight + square(dg) * kGreenWeight +
                       square(db) * kBlueWeight + 0.5);
}

}  // namespace tintfolio
