#include "color/grid_lightness.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "color/oklab.h"

namespace tintfolio {
namespace {

// The sRGB transfer function is a straight line up to here.
constexpr double kLinearEnd = 0.04045;

// The estimates' error bounds carried through each model, with ample room: linear luminance is a
// mean of the channels, so it strays as little as a channel; OKLab's L takes cube roots (each
// within a relative 6.3e-7, of sums rounded to single precision) of sums no smaller than 1.6e-4
// wherever a channel is estimated, which magnifies the channel's error at most 113 times.
constexpr double kLuminanceMargin = 1e-6;
constexpr double kOkLabMargin = 3e-5;

// Where each sector of HsvToRgb puts the value, (1 - s) * value and the third channel, as
// indices of red, green and blue.
constexpr int kPlaces[6][3] = {{0, 2, 1}, {1, 2, 0}, {1, 0, 2}, {2, 0, 1}, {2, 1, 0}, {0, 1, 2}};

// The channel (1 - s) * v as HsvToRgb stores it, by saturation and value index.
float LowChannel(int i, int j) {
  return static_cast<float>((1.0 - GridFraction(i)) * GridFraction(j));
}

// Four single-precision lanes, worked on at once where the processor can.
using Float4 = float __attribute__((vector_size(16)));

}  // namespace

// What no hue changes, worked out once.
struct GridLightness::Tables {
  static constexpr int kKnots = 4096;
  static constexpr int kFirstCurvedKnot = static_cast<int>(kLinearEnd * kKnots) + 1;

  // Linear light of the value channel by value index, and of (1 - s) * v by both indices.
  std::array<double, kGridSteps + 1> linearValues{};
  std::array<std::array<double, kGridSteps + 1>, kGridSteps + 1> linearLows{};
  // The transfer function at knots 1/4096 apart.
  std::array<double, kKnots + 1> knots{};

  // Cube roots of the floats from 2^-16 to 2^1 whose mantissa ends in fifteen zero bits: a knot
  // for each exponent and top eight bits of the mantissa, indexed by the float's bits over 2^15.
  static constexpr std::uint32_t kFirstRootBits = std::bit_cast<std::uint32_t>(0x1p-16f) >> 15;
  static constexpr std::uint32_t kRootSteps = 17 * 256;
  std::array<float, kRootSteps + 1> cubeRoots{};

  Tables() {
    for (int j = 0; j <= kGridSteps; ++j) linearValues[j] = LinearFromEncoded(GridFraction(j));
    for (int i = 0; i <= kGridSteps; ++i) {
      for (int j = 0; j <= kGridSteps; ++j) linearLows[i][j] = LinearFromEncoded(LowChannel(i, j));
    }
    for (int k = 0; k <= kKnots; ++k) knots[k] = LinearFromEncoded(static_cast<double>(k) / kKnots);
    for (std::uint32_t k = 0; k <= kRootSteps; ++k) {
      cubeRoots[k] =
          static_cast<float>(std::cbrt(std::bit_cast<float>((kFirstRootBits + k) << 15)));
    }
  }

  // The transfer function straight between knots. Above kLinearEnd its second derivative stays
  // below 3.02, so the line strays less than 3.02 / (8 * 4096^2) < 2.3e-8 from it; below, the
  // function is a line and is computed as it is.
  double LinearEstimate(float channel) const {
    const double x = static_cast<double>(channel) * kKnots;
    const int k = static_cast<int>(x);
    if (k < kFirstCurvedKnot || k >= kKnots) return LinearFromEncoded(channel);
    return knots[k] + (x - k) * (knots[k + 1] - knots[k]);
  }

  // The cube root straight between knots. Within one exponent the number grows linearly with the
  // mantissa, and a step is at most 1/256 of the number, so the line strays from the root by at
  // most a relative (2/9) / (8 * 256^2) < 4.3e-7, and by float rounding 2e-7 more. Numbers off the
  // table (0, or below any lightness that matters) take the library's root.
  float CubeRootEstimate(float y) const {
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(y);
    const std::uint32_t knot = (bits >> 15) - kFirstRootBits;
    if (knot >= kRootSteps) return std::cbrt(y);
    const float t = static_cast<float>(bits & 0x7fff) * (1.0f / 0x8000);
    return cubeRoots[knot] + t * (cubeRoots[knot + 1] - cubeRoots[knot]);
  }

  static const Tables& Get() {
    static const Tables tables;
    return tables;
  }
};

GridLightness::GridLightness(float h, LightnessModel model)
    : model_(model), tables_(Tables::Get()) {
  const HueSector hue = SplitHue(h);
  sector_ = hue.index;
  fraction_ = hue.fraction;
  const int* places = kPlaces[sector_];
  for (int k = 0; k < 3; ++k) {
    for (int row = 0; row < 3; ++row) lms_[k][row] = static_cast<float>(kOkLabLms[row][places[k]]);
    luminance_[k] = kLinearLuminanceWeights[places[k]];
  }
}

float GridLightness::ThirdChannel(int i, float v) const {
  // As HsvToRgb: sectors 1, 3 and 5 fall from the value by q, the others rise to it by t.
  const double s = GridFraction(i);
  const double scale = sector_ % 2 == 1 ? 1.0 - s * fraction_ : 1.0 - (1.0 - fraction_) * s;
  return static_cast<float>(scale * v);
}

Rgb GridLightness::ColorAt(int i, int j) const {
  const float v = GridFraction(j);
  std::array<float, 3> channels{};
  const int* places = kPlaces[sector_];
  channels[places[0]] = v;
  channels[places[1]] = LowChannel(i, j);
  channels[places[2]] = ThirdChannel(i, v);
  return {channels[0], channels[1], channels[2]};
}

std::vector<Rgb> GridLightness::ColorsOfLevel(int level) const {
  const Threshold below = ThresholdAbove(level - 1);
  const Threshold at = ThresholdAbove(level);
  std::vector<Rgb> colors;
  int first = 0;
  int end = 0;
  for (int i = 0; i <= kGridSteps; ++i) {
    while (first <= kGridSteps && !Above(i, first, below)) ++first;
    end = std::max(end, first);
    while (end <= kGridSteps && !Above(i, end, at)) ++end;
    for (int j = first; j < end; ++j) colors.push_back(ColorAt(i, j));
  }
  return colors;
}

GridLightness::Threshold GridLightness::ThresholdAbove(int level) const {
  // UnitToLevel gives more than `level` from the lightness (level + 0.5) / 255 up.
  const double lightness = (level + 0.5) / 255;
  return {level, model_ == LightnessModel::kOkLab ? OkLabLBeforeToe(lightness)
                                                  : LinearLuminanceOf(lightness)};
}

int GridLightness::LevelAt(int i, int j) const {
  return UnitToLevel(Lightness(model_, ColorAt(i, j)));
}

double GridLightness::InnerEstimate(int i, int j) const {
  const double linear[3] = {tables_.linearValues[j], tables_.linearLows[i][j],
                            tables_.LinearEstimate(ThirdChannel(i, GridFraction(j)))};
  if (model_ != LightnessModel::kOkLab) {
    return luminance_[0] * linear[0] + luminance_[1] * linear[1] + luminance_[2] * linear[2];
  }
  const Float4 lms = std::bit_cast<Float4>(lms_[0]) * static_cast<float>(linear[0]) +
                     std::bit_cast<Float4>(lms_[1]) * static_cast<float>(linear[1]) +
                     std::bit_cast<Float4>(lms_[2]) * static_cast<float>(linear[2]);
  return kOkLabLWeights[0] * tables_.CubeRootEstimate(lms[0]) +
         kOkLabLWeights[1] * tables_.CubeRootEstimate(lms[1]) +
         kOkLabLWeights[2] * tables_.CubeRootEstimate(lms[2]);
}

bool GridLightness::Above(int i, int j, double estimate, const Threshold& threshold) const {
  const double margin = model_ == LightnessModel::kOkLab ? kOkLabMargin : kLuminanceMargin;
  if (estimate >= threshold.inner + margin) return true;
  if (estimate < threshold.inner - margin) return false;
  return LevelAt(i, j) > threshold.level;
}

}  // namespace tintfolio
