#pragma once

#include <array>
#include <cstddef>

#include "color/tones.h"

namespace tintfolio {

// The nine tone parameters in the order of the strips: each tone's luminance, hue and
// saturation, surface first.
enum class ToneParameter {
  kSurfaceY,
  kSurfaceHue,
  kSurfaceSat,
  kShadowYRatio,
  kShadowHueOffset,
  kShadowSatOffset,
  kShadeYRatio,
  kShadeHueOffset,
  kShadeSatOffset,
};
inline constexpr int kToneParameterCount = 9;

// The span of a parameter's strip. Values outside it can still come from files, picks and the
// wheel; the strip only chooses within it.
struct ParameterRange {
  float minimum = 0;
  float maximum = 0;
};

// How a parameter's value reads as text.
enum class LabelForm {
  kPercent,        // 0.95 -> "95.00%"
  kDegrees,        // 210 -> "210.00"
  kDarkening,      // 0.75 -> "-25.00%"
  kSignedDegrees,  // 15 -> "+15.00"
  kSignedPercent,  // 0.2 -> "+20.00%"
};

// Everything about one parameter that holds whatever shows or stores it.
struct ToneParameterSpec {
  ToneParameter parameter;
  float ToneParams::*field;
  const char* name;  // the field's name, for messages
  ToneIndex tone;
  const char* caption;  // the letter beside the strip, the same in every language
  ParameterRange range;
  LabelForm form;
  int lineField;  // where a colour-set line keeps it, counting the line's fields from 1
};

inline constexpr std::array<ToneParameterSpec, kToneParameterCount> kToneParameters = {{
    {ToneParameter::kSurfaceY,
     &ToneParams::surfaceY,
     "surfaceY",
     kSurface,
     "Y",
     {0, 1},
     LabelForm::kPercent,
     4},
    {ToneParameter::kSurfaceHue,
     &ToneParams::surfaceHue,
     "surfaceHue",
     kSurface,
     "H",
     {0, 360},
     LabelForm::kDegrees,
     5},
    {ToneParameter::kSurfaceSat,
     &ToneParams::surfaceSat,
     "surfaceSat",
     kSurface,
     "S",
     {0, 1},
     LabelForm::kPercent,
     6},
    {ToneParameter::kShadowYRatio,
     &ToneParams::shadowYRatio,
     "shadowYRatio",
     kShadow,
     "Y",
     {0, 1},
     LabelForm::kDarkening,
     7},
    {ToneParameter::kShadowHueOffset,
     &ToneParams::shadowHueOffset,
     "shadowHueOffset",
     kShadow,
     "H",
     {-180, 180},
     LabelForm::kSignedDegrees,
     8},
    {ToneParameter::kShadowSatOffset,
     &ToneParams::shadowSatOffset,
     "shadowSatOffset",
     kShadow,
     "S",
     {-1, 1},
     LabelForm::kSignedPercent,
     9},
    {ToneParameter::kShadeYRatio,
     &ToneParams::shadeYRatio,
     "shadeYRatio",
     kShade,
     "Y",
     {0, 1},
     LabelForm::kDarkening,
     10},
    {ToneParameter::kShadeHueOffset,
     &ToneParams::shadeHueOffset,
     "shadeHueOffset",
     kShade,
     "H",
     {-180, 180},
     LabelForm::kSignedDegrees,
     11},
    {ToneParameter::kShadeSatOffset,
     &ToneParams::shadeSatOffset,
     "shadeSatOffset",
     kShade,
     "S",
     {-1, 1},
     LabelForm::kSignedPercent,
     12},
}};

static_assert(
    [] {
      for (std::size_t i = 0; i < kToneParameters.size(); ++i) {
        if (kToneParameters[i].parameter != static_cast<ToneParameter>(i)) return false;
      }
      return true;
    }(),
    "kToneParameters is indexed by ToneParameter");

constexpr const ToneParameterSpec& SpecOf(ToneParameter parameter) {
  return kToneParameters[static_cast<std::size_t>(parameter)];
}

inline float& ParameterOf(ToneParams& params, ToneParameter parameter) {
  return params.*SpecOf(parameter).field;
}

inline float ParameterOf(const ToneParams& params, ToneParameter parameter) {
  return params.*SpecOf(parameter).field;
}

}  // namespace tintfolio
