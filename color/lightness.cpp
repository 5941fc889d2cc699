#include "color/lightness.h"

#include <algorithm>
#include <cmath>

#include "color/oklab.h"

namespace tintfolio {
namespace {

// The toe that makes OKLab's L of dark colours match CIE L* more closely.
constexpr double kToeK1 = 0.206;
constexpr double kToeK2 = 0.03;
constexpr double kToeK3 = (1 + kToeK1) / (1 + kToeK2);

// CIE L*'s function, cube root above (6/29)^3 and a straight line below it.
constexpr double kCieDelta = 6.0 / 29.0;
double CieF(double t) {
  if (t > kCieDelta * kCieDelta * kCieDelta) return std::cbrt(t);
  return t / (3 * kCieDelta * kCieDelta) + 4.0 / 29.0;
}

}  // namespace

std::string_view LightnessModelName(LightnessModel model) {
  switch (model) {
    case LightnessModel::kOkLab:
      return "oklab";
    case LightnessModel::kCieLab:
      return "cielab";
    default:
      return "classic";
  }
}

std::optional<LightnessModel> LightnessModelNamed(std::string_view name) {
  for (const LightnessModel model : kLightnessModels) {
    if (LightnessModelName(model) == name) return model;
  }
  return std::nullopt;
}

double LinearFromEncoded(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double OkLabToeLightness(double r, double g, double b) {
  const double l = OkLabOfLinear(r, g, b).L;
  const double k = kToeK3 * l - kToeK1;
  return (k + std::sqrt(k * k + 4 * kToeK2 * kToeK3 * l)) / 2;
}

double CieLightness(double r, double g, double b) {
  const double y = kLinearLuminanceWeights[0] * r + kLinearLuminanceWeights[1] * g +
                   kLinearLuminanceWeights[2] * b;
  return (116 * CieF(y) - 16) / 100;
}

double OkLabLBeforeToe(double lightness) {
  return (lightness * lightness + kToeK1 * lightness) / (kToeK3 * (lightness + kToeK2));
}

double LinearLuminanceOf(double lightness) {
  const double f = (100 * lightness + 16) / 116;
  return f > kCieDelta ? f * f * f : 3 * kCieDelta * kCieDelta * (f - 4.0 / 29.0);
}

double Lightness(LightnessModel model, Rgb color) {
  if (model == LightnessModel::kClassic) return Luminance(color.r, color.g, color.b);
  const double r = LinearFromEncoded(color.r);
  const double g = LinearFromEncoded(color.g);
  const double b = LinearFromEncoded(color.b);
  return model == LightnessModel::kOkLab ? OkLabToeLightness(r, g, b) : CieLightness(r, g, b);
}

TColor GreyOfLightness(LightnessModel model, double lightness) {
  if (model == LightnessModel::kClassic) return GreyColor(UnitToLevel(lightness));
  // The lightness of every grey, worked out once per model: the editor asks on every change.
  static const auto kGreys = [] {
    std::array<std::array<double, 256>, 3> greys{};
    for (std::size_t m = 0; m < kLightnessModels.size(); ++m) {
      for (int level = 0; level < 256; ++level) {
        greys[m][static_cast<std::size_t>(level)] =
            Lightness(kLightnessModels[m], GreyColor(level));
      }
    }
    return greys;
  }();
  const std::array<double, 256>& greys = kGreys[static_cast<std::size_t>(model)];
  // The lowest grey at least as light, then whichever of it and the one below lies nearer.
  auto low = std::lower_bound(greys.begin(), greys.end(), lightness);
  if (low == greys.end() || (low != greys.begin() && lightness - *(low - 1) < *low - lightness)) {
    --low;
  }
  return GreyColor(static_cast<int>(low - greys.begin()));
}

double Lightness(LightnessModel model, TColor color) {
  const auto unit = [](int level) { return static_cast<float>(level / 255.0); };
  return Lightness(model, Rgb{unit(RedOf(color)), unit(GreenOf(color)), unit(BlueOf(color))});
}

}  // namespace tintfolio
