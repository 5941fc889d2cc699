#include "colour/luminance_search.h"

namespace tintfolio {
namespace {

constexpr int kGridSteps = 100;
constexpr int kWorseThanAnyDistance = 195075;  // 3 * 255 * 255

float GridFraction(int index) { return static_cast<float>(index * static_cast<double>(0.01f)); }

}  // namespace

Rgb FindColorByLuminance(float h, float s, float y) {
  const int target = UnitToLevel(y);
  const Rgb reference = HsvToRgb(h, s, 1.0f);
  Rgb best{1.0f, 1.0f, 1.0f};
  int bestDistance = kWorseThanAnyDistance;

  for (int i = 0; i <= kGridSteps; ++i) {
    const float saturation = GridFraction(i);
    for (int j = 0; j <= kGridSteps; ++j) {
      const Rgb candidate = HsvToRgb(h, saturation, GridFraction(j));
      if (UnitToLevel(Luminance(candidate.r, candidate.g, candidate.b)) != target) continue;
      const int distance =
          ColorDistance(UnitToLevel(static_cast<double>(reference.r) - candidate.r),
                        UnitToLevel(static_cast<double>(reference.g) - candidate.g),
                        UnitToLevel(static_cast<double>(reference.b) - candidate.b));
      if (distance < bestDistance) {
        best = candidate;
        bestDistance = distance;
      }
    }
  }
  return best;
}

}  // namespace tintfolio
