#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "color/tones.h"

// The nine fields of ToneParams by name, and a comparison that names each field out of place.
namespace tintfolio {

struct ToneParamField {
  const char* name;
  float ToneParams::*member;
};

inline constexpr ToneParamField kToneParamFields[] = {
    {"surfaceY", &ToneParams::surfaceY},
    {"shadowYRatio", &ToneParams::shadowYRatio},
    {"shadeYRatio", &ToneParams::shadeYRatio},
    {"surfaceHue", &ToneParams::surfaceHue},
    {"shadowHueOffset", &ToneParams::shadowHueOffset},
    {"shadeHueOffset", &ToneParams::shadeHueOffset},
    {"surfaceSat", &ToneParams::surfaceSat},
    {"shadowSatOffset", &ToneParams::shadowSatOffset},
    {"shadeSatOffset", &ToneParams::shadeSatOffset}};

// Every field within a relative 1e-5 of the worked value.
inline testing::AssertionResult NearParams(const ToneParams& got, const ToneParams& want) {
  testing::AssertionResult result = testing::AssertionSuccess();
  for (const ToneParamField& f : kToneParamFields) {
    const double a = got.*f.member;
    const double b = want.*f.member;
    if (std::fabs(a - b) <= 1e-5 * std::max(1.0, std::fabs(b))) continue;
    if (result) result = testing::AssertionFailure();
    result << f.name << " is " << a << ", expected " << b << "; ";
  }
  return result;
}

}  // namespace tintfolio
