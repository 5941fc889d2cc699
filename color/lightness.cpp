#include "color/lightness.h"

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
  // The lowest grey at least as light, then whichever of it and the one below lies nearer.
  int low = 0;
  int high = 255;
  while (low < high) {
    const int middle = (low + high) / 2;
    if (Lightness(model, GreyColor(middle)) < lightness) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  if (low > 0 && lightness - Lightness(model, GreyColor(low - 1)) <
                     Lightness(model, GreyColor(low)) - lightness) {
    --low;
  }
  return GreyColor(low);
}

double Lightness(LightnessModel model, TColor color) {
  const auto unit = [](int level) { return static_cast<float>(level / 255.0); };
  return Lightness(model, Rgb{unit(RedOf(color)), unit(GreenOf(color)), unit(BlueOf(color))});
}

}  // namespace tintfolio
