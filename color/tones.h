#pragma once

#include <array>

#include "color/color_math.h"
#include "color/lightness.h"

namespace tintfolio {

// The nine numbers that steer one colour set: the surface absolutely, the shadow relative to
// the surface, the shade relative to the shadow.
struct ToneParams {
  float surfaceY = 0.95f;
  float shadowYRatio = 0.75f;
  float shadeYRatio = 0.75f;
  float surfaceHue = 0;
  float shadowHueOffset = 0;
  float shadeHueOffset = 0;
  float surfaceSat = 1.0f;
  float shadowSatOffset = 0;
  float shadeSatOffset = 0;
  friend bool operator==(const ToneParams&, const ToneParams&) = default;
};

// One of the six working slots of the scheme palette. The default colours are placeholders,
// not derived from the default parameters.
struct SchemeSlot {
  TColor surfaceColor = 0x808080;
  TColor shadowColor = 0xA0A0A0;
  TColor shadeColor = 0xC0C0C0;
  ToneParams params;
  LightnessModel lightness = LightnessModel::kClassic;
  friend bool operator==(const SchemeSlot&, const SchemeSlot&) = default;
};

inline constexpr int kSlotCount = 6;
using SchemeSlots = std::array<SchemeSlot, kSlotCount>;

// One derived tone: its luminance, hue and saturation after wrap and bound, and the colour found.
struct DerivedTone {
  float y = 0;
  float h = 0;
  float s = 0;
  Rgb color;
};

enum ToneIndex { kSurface = 0, kShadow = 1, kShade = 2 };
using DerivedTones = std::array<DerivedTone, 3>;  // surface, shadow, shade

// Each tone's luminance, hue and saturation, the shadow's and the shade's after the wrap and the
// bound, without searching their colours (each colour is left black).
DerivedTones DeriveToneTargets(const ToneParams& params);
// DeriveToneTargets with the colour of each found, matching the lightness of `model`: each
// tone's y is a lightness in that model.
DerivedTones DeriveTones(const ToneParams& params, LightnessModel model = LightnessModel::kClassic);

void ResetSlots(SchemeSlots& slots);

}  // namespace tintfolio
