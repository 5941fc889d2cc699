#include "color/luminance_search.h"

namespace tintfolio {
namespace {

constexpr int kGridSteps = 100;
constexpr int kWorseThanAnyDistance = 195075;  // 3 * 255 * 255

float GridFraction(int index) { return static_cast<float>(index * static_cast<double>(0.01f)); }

int LevelOf(Rgb color) { return UnitToLevel(Luminance(color.r, color.g, color.b)); }

int DistanceFrom(Rgb reference, Rgb candidate) {
  return ColorDistance(UnitToLevel(static_cast<double>(reference.r) - candidate.r),
                       UnitToLevel(static_cast<double>(reference.g) - candidate.g),
                       UnitToLevel(static_cast<double>(reference.b) - candidate.b));
}

// Keeps the first offered candidate at the smallest distance from the reference colour; white
// until something is offered.
class NearestCandidate {
 public:
  explicit NearestCandidate(Rgb reference) : reference_(reference) {}

  void Offer(Rgb candidate) {
    const int distance = DistanceFrom(reference_, candidate);
    if (distance < bestDistance_) {
      best_ = candidate;
      bestDistance_ = distance;
    }
  }

  Rgb Best() const { return best_; }

 private:
  Rgb reference_;
  Rgb best_{1.0f, 1.0f, 1.0f};
  int bestDistance_ = kWorseThanAnyDistance;
};

// The first value index whose level reaches the target, kGridSteps + 1 when none does. Every scale
// of a grid ramp lies in 0..1, so no channel and hence no level falls as the value grows; that
// lets the walk start from any index. Started from the previous saturation's answer it takes a
// step or two, because raising the saturation only darkens a colour of the same value.
int FirstValueReaching(const ValueRamp& ramp, int target, int start) {
  int j = start;
  while (j > 0 && LevelOf(ramp.At(GridFraction(j - 1))) >= target) --j;
  while (j <= kGridSteps && LevelOf(ramp.At(GridFraction(j))) < target) ++j;
  return j;
}

}  // namespace

Rgb FindColorByLuminance(float h, float s, float y) {
  const int target = UnitToLevel(y);
  NearestCandidate nearest(HsvToRgb(h, s, 1.0f));
  const HueSector hue = SplitHue(h);
  int firstAtTarget = 0;

  for (int i = 0; i <= kGridSteps; ++i) {
    const ValueRamp ramp(hue, GridFraction(i));
    firstAtTarget = FirstValueReaching(ramp, target, firstAtTarget);
    for (int j = firstAtTarget; j <= kGridSteps; ++j) {
      const Rgb candidate = ramp.At(GridFraction(j));
      if (LevelOf(candidate) != target) break;
      nearest.Offer(candidate);
    }
  }
  return nearest.Best();
}

Rgb FindColorByLuminanceReference(float h, float s, float y) {
  const int target = UnitToLevel(y);
  const Rgb reference = HsvToRgb(h, s, 1.0f);
  Rgb best{1.0f, 1.0f, 1.0f};
  int bestDistance = kWorseThanAnyDistance;

  for (int i = 0; i <= kGridSteps; ++i) {
    const float saturation = GridFraction(i);
    for (int j = 0; j <= kGridSteps; ++j) {
      const Rgb candidate = HsvToRgb(h, saturation, GridFraction(j));
      if (UnitToLevel(Luminance(candidate.r, candidate.g, candidate.b)) != target) continue;
      const int distance = DistanceFrom(reference, candidate);
      if (distance < bestDistance) {
        best = candidate;
        bestDistance = distance;
      }
    }
  }
  return best;
}

}  // namespace tintfolio
