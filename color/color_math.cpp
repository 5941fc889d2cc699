#include "color/color_math.h"

#include <algorithm>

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

HueSector SplitHue(float h) {
  const double sector = h / 60.0;
  const int i = static_cast<int>(sector);
  return {i % 6, static_cast<float>(sector - i)};
}

Rgb HsvToRgb(float h, float s, float v) {
  if (s == 0) return {v, v, v};
  return ValueRamp(SplitHue(h), s).At(v);
}

int ColorDistance(int dr, int dg, int db) {
  const int dr2 = dr * dr;
  const int dg2 = dg * dg;
  const int db2 = db * db;
  return static_cast<int>(static_cast<double>(dr2) * kRedWeight +
                          static_cast<double>(dg2) * kGreenWeight +
                          static_cast<double>(db2) * kBlueWeight + 0.5);
}

}  // namespace tintfolio
