#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "color/tone_parameters.h"

// A comparison of ToneParams that names each field out of place.
namespace tintfolio {

// Every field within a relative 1e-5 of the worked value.
inline testing::AssertionResult NearParams(const ToneParams& got, const ToneParams& want) {
  testing::AssertionResult result = testing::AssertionSuccess();
  for (const ToneParameterSpec& spec : kToneParameters) {
    const double a = got.*spec.field;
    const double b = want.*spec.field;
    if (std::fabs(a - b) <= 1e-5 * std::max(1.0, std::fabs(b))) continue;
    if (result) result = testing::AssertionFailure();
    result << spec.name << " is " << a << ", expected " << b << "; ";
  }
  return result;
}

}  // namespace tintfolio
