#pragma once

#include <array>
#include <cstdint>

#include "color/color_math.h"
#include "color/search_grid.h"

namespace tintfolio {

// What one search can learn about every grid saturation before it converts a single grid colour:
// the value indices that can hold a colour of the target level, and a lower bound on the distance
// from the reference of every such colour. Where no index can (firstValue > lastValue) the bound
// is above every distance the search can meet.
struct SaturationBounds {
  // Whole vectors of four and of eight lanes; the lanes past kGridSteps repeat the last saturation.
  static constexpr int kLanes = 104;
  alignas(32) std::array<float, kLanes> distance;
  alignas(32) std::array<std::int32_t, kLanes> firstValue;
  alignas(32) std::array<std::int32_t, kLanes> lastValue;
};

// The bounds of the search at hue h (at least 0) for the colours of the given level nearest to
// reference, which is HsvToRgb(h, s, 1). Works on four saturations at a time where the processor
// has SSE2.
SaturationBounds BoundSaturations(float h, Rgb reference, int targetLevel);

// The same bounds, bit for bit, one saturation at a time: the version for processors without SSE2.
SaturationBounds BoundSaturationsPlain(float h, Rgb reference, int targetLevel);

}  // namespace tintfolio
