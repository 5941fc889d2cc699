#pragma once

#include <cstdint>
#include <limits>

namespace tintfolio {

// A colour as the window and the files hold it: R | G << 8 | B << 16 (red in the low byte).
using TColor = std::uint32_t;

// Channels are 32-bit floats, nominally 0..1; nothing here clamps them.
struct Rgb {
  float r = 0;
  float g = 0;
  float b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Hue in degrees [0, 360), saturation and value as fractions.
struct Hsv {
  float h = 0;
  float s = 0;
  float v = 0;
  friend bool operator==(const Hsv&, const Hsv&) = default;
};

// The float weights of perceived luminance, used at exactly these float values.
inline constexpr float kRedWeight = 0.3f;
inline constexpr float kGreenWeight = 0.59f;
inline constexpr float kBlueWeight = 0.11f;

Hsv RgbToHsv(float r, float g, float b);
Rgb HsvToRgb(float h, float s, float v);

// The part of HsvToRgb that depends on the hue alone: the sector 0..5 and the stored fraction of
// the way through it.
struct HueSector {
  int index = 0;
  float fraction = 0;
};
HueSector SplitHue(float h);

// HsvToRgb for one hue and saturation at any value, for callers that convert whole columns of a
// grid. The three scales of the value are worked out once; At performs the remaining operations
// of HsvToRgb in the same order, so its colours equal HsvToRgb's bit for bit. At saturation 0
// every scale is exactly 1, which gives HsvToRgb's grey.
class ValueRamp {
 public:
  ValueRamp(HueSector hue, float s)
      : sector_(hue.index),
        pScale_(1.0 - s),
        qScale_(1.0 - static_cast<double>(s) * hue.fraction),
        tScale_(1.0 - (1.0 - hue.fraction) * s) {}

  Rgb At(float v) const {
    const float p = static_cast<float>(pScale_ * v);
    const float q = static_cast<float>(qScale_ * v);
    const float t = static_cast<float>(tScale_ * v);
    switch (sector_) {
      case 0:
        return {v, t, p};
      case 1:
        return {q, v, p};
      case 2:
        return {p, v, t};
      case 3:
        return {p, q, v};
      case 4:
        return {t, p, v};
      default:
        return {v, p, q};
    }
  }

 private:
  int sector_;
  double pScale_;
  double qScale_;
  double tScale_;
};

// Unrounded (double); a caller that keeps it stores it as a float.
constexpr double Luminance(float r, float g, float b) {
  return (static_cast<double>(r) * kRedWeight + static_cast<double>(g) * kGreenWeight) +
         static_cast<double>(b) * kBlueWeight;
}

// Weighted squared distance of three level differences, rounded half up. Defined for any
// differences: a distance beyond int's range gives its largest value.
int ColorDistance(int dr, int dg, int db);

// The conversion to int, truncating toward zero, made total: a value beyond int's range gives
// the nearest end of it and NaN gives 0, where the plain conversion would be undefined.
constexpr int TruncateToInt(double x) {
  constexpr double kLowest = std::numeric_limits<int>::min();
  constexpr double kHighest = std::numeric_limits<int>::max();
  if (x >= kLowest && x <= kHighest) return static_cast<int>(x);
  if (x > 0) return std::numeric_limits<int>::max();
  if (x < 0) return std::numeric_limits<int>::min();
  return 0;
}

// trunc(x * 255 + 0.5), truncating toward zero and not saturating at 255: 1.002 gives 256.
// Only values no level can hold (beyond int's range, or NaN) go through TruncateToInt's ends.
constexpr int UnitToLevel(double x) { return TruncateToInt(x * 255.0 + 0.5); }

constexpr TColor MakeColor(int r, int g, int b) {
  return static_cast<TColor>(r & 0xFF) | static_cast<TColor>(g & 0xFF) << 8 |
         static_cast<TColor>(b & 0xFF) << 16;
}
constexpr TColor GreyColor(int level) { return MakeColor(level, level, level); }
constexpr int RedOf(TColor c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(TColor c) { return static_cast<int>(c >> 8 & 0xFF); }
constexpr int BlueOf(TColor c) { return static_cast<int>(c >> 16 & 0xFF); }

// Each channel through UnitToLevel, keeping the low 8 bits.
constexpr TColor ColorFromRgb(Rgb c) {
  return MakeColor(UnitToLevel(c.r), UnitToLevel(c.g), UnitToLevel(c.b));
}

}  // namespace tintfolio
