#pragma once

namespace tintfolio {

// The luminance-matched search looks at the saturations and values index * 0.01 for the indices
// 0..kGridSteps.
inline constexpr int kGridSteps = 100;

// The index times the float nearest 0.01, stored as a float; the last one is exactly 1.
constexpr float GridFraction(int index) {
  return static_cast<float>(index * static_cast<double>(0.01f));
}

}  // namespace tintfolio
