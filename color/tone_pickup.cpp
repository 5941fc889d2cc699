#include "color/tone_pickup.h"

#include <algorithm>

namespace tintfolio {
namespace {

// What the tone parameters need of a picked colour.
struct PickedTone {
  float y;    // perceived luminance
  float hue;  // degrees, 0 for greys
  float c;    // saturation as the parameters measure it: saturation x value
};

float Unit(int level) { return static_cast<float>(level / 255.0); }

PickedTone ToneOf(TColor color, LightnessModel model) {
  const float r = Unit(RedOf(color));
  const float g = Unit(GreenOf(color));
  const float b = Unit(BlueOf(color));
  const Hsv hsv = RgbToHsv(r, g, b);
  return {static_cast<float>(Lightness(model, Rgb{r, g, b})), hsv.h,
          static_cast<float>(static_cast<double>(hsv.s) * hsv.v)};
}

// A picked colour brighter than the tone it is relative to gives 1. So does black against a
// black tone: any ratio gives luminance 0 there, and 0/0 must not reach the derivation.
float LuminanceRatio(float y, float base) {
  if (y > base || base == 0) return 1;
  return static_cast<float>(static_cast<double>(y) / base);
}

// The offset from `base` that names `hue`, brought into -180..180 by one turn at most.
float HueOffset(float hue, float base) {
  double d = static_cast<double>(hue) - base;
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return static_cast<float>(d);
}

// The shadow's absolute hue, wrapped once into 0..360 (a sum of exactly 360 stays 360).
float ShadowHue(float surfaceHue, float shadowHueOffset) {
  float hue = static_cast<float>(static_cast<double>(surfaceHue) + shadowHueOffset);
  if (hue < 0) hue = static_cast<float>(hue + 360.0);
  if (hue > 360) hue = static_cast<float>(hue - 360.0);
  return hue;
}

}  // namespace

ToneParams PickSurface(const ToneParams& params, TColor color, LightnessModel model) {
  const PickedTone picked = ToneOf(color, model);
  ToneParams result = params;
  result.surfaceY = picked.y;
  result.surfaceHue = picked.hue;
  result.surfaceSat = picked.c;
  return result;
}

ToneParams PickShadow(const ToneParams& params, TColor color, LightnessModel model) {
  const PickedTone picked = ToneOf(color, model);
  ToneParams result = params;
  result.shadowYRatio = LuminanceRatio(picked.y, params.surfaceY);
  result.shadowHueOffset = HueOffset(picked.hue, params.surfaceHue);
  result.shadowSatOffset =
      static_cast<float>(std::max(static_cast<double>(picked.c) - params.surfaceSat, 0.0));
  return result;
}

ToneParams PickShade(const ToneParams& params, TColor color, LightnessModel model) {
  const PickedTone picked = ToneOf(color, model);
  const float shadowY =
      static_cast<float>(static_cast<double>(params.surfaceY) * params.shadowYRatio);
  const float shadowSat =
      static_cast<float>(static_cast<double>(params.surfaceSat) + params.shadowSatOffset);
  ToneParams result = params;
  result.shadeYRatio = LuminanceRatio(picked.y, shadowY);
  result.shadeHueOffset =
      HueOffset(picked.hue, ShadowHue(params.surfaceHue, params.shadowHueOffset));
  result.shadeSatOffset =
      static_cast<float>(std::max(static_cast<double>(picked.c) - shadowSat, -1.0));
  return result;
}

ToneParams PickTone(const ToneParams& params, ToneIndex tone, TColor color, LightnessModel model) {
  switch (tone) {
    case kSurface:
      return PickSurface(params, color, model);
    case kShadow:
      return PickShadow(params, color, model);
    default:
      return PickShade(params, color, model);
  }
}

}  // namespace tintfolio
