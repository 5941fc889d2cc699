#include "color/luminance_search.h"

#include "color/saturation_bounds.h"
#include "color/search_grid.h"

namespace tintfolio {
namespace {

constexpr int kWorseThanAnyDistance = 195075;  // 3 * 255 * 255

int LevelOf(Rgb color) { return UnitToLevel(Luminance(color.r, color.g, color.b)); }

int DistanceFrom(Rgb reference, Rgb candidate) {
  return ColorDistance(UnitToLevel(static_cast<double>(reference.r) - candidate.r),
                       UnitToLevel(static_cast<double>(reference.g) - candidate.g),
                       UnitToLevel(static_cast<double>(reference.b) - candidate.b));
}

// Keeps the candidate that the literal scan keeps, whatever order the saturations come in: the
// smallest distance, and of equal distances the lowest saturation index, then (each saturation
// being searched in value order) the lowest value index. White counts as met before every grid
// colour, so only a distance below the starting one displaces it.
class NearestCandidate {
 public:
  explicit NearestCandidate(Rgb reference) : reference_(reference) {}

  void Offer(Rgb candidate, int saturationIndex) {
    const int distance = DistanceFrom(reference_, candidate);
    if (distance < bestDistance_ ||
        (distance == bestDistance_ && saturationIndex < bestSaturationIndex_)) {
      best_ = candidate;
      bestDistance_ = distance;
      bestSaturationIndex_ = saturationIndex;
    }
  }

  // Whether a saturation whose colours are no nearer than the bound could still hold the answer.
  bool CouldImprove(float distanceBound) const {
    return distanceBound <= static_cast<float>(bestDistance_);
  }

  Rgb Best() const { return best_; }

 private:
  Rgb reference_;
  Rgb best_{1.0f, 1.0f, 1.0f};
  int bestDistance_ = kWorseThanAnyDistance;
  int bestSaturationIndex_ = -1;
};

// Searches exactly, one grid saturation at a time, the few saturations whose bound leaves them a
// chance, starting with the one whose bound is lowest.
class PrunedSearch {
 public:
  PrunedSearch(float h, Rgb reference, int target)
      : hue_(SplitHue(h)),
        target_(target),
        bounds_(BoundSaturations(h, reference, target)),
        nearest_(reference) {}

  Rgb Run() {
    const int mostPromising = LowestBound();
    SearchIfPromising(mostPromising);
    for (int i = 0; i <= kGridSteps; ++i) {
      if (i != mostPromising) SearchIfPromising(i);
    }
    return nearest_.Best();
  }

 private:
  int LowestBound() const {
    int lowest = 0;
    for (int i = 1; i <= kGridSteps; ++i) {
      if (bounds_.distance[i] < bounds_.distance[lowest]) lowest = i;
    }
    return lowest;
  }

  void SearchIfPromising(int i) {
    if (!nearest_.CouldImprove(bounds_.distance[i])) return;
    const ValueRamp ramp(hue_, GridFraction(i));
    for (int j = bounds_.firstValue[i]; j <= bounds_.lastValue[i]; ++j) {
      const Rgb candidate = ramp.At(GridFraction(j));
      if (LevelOf(candidate) == target_) nearest_.Offer(candidate, i);
    }
  }

  HueSector hue_;
  int target_;
  SaturationBounds bounds_;
  NearestCandidate nearest_;
};

}  // namespace

Rgb FindColorByLuminance(float h, float s, float y) {
  const int target = UnitToLevel(y);
  const Rgb reference = HsvToRgb(h, s, 1.0f);
  // Below 0 a grid channel can fall as the value grows, which the bounds do not allow for.
  if (!(h >= 0)) return FindColorByLuminanceReference(h, s, y);
  return PrunedSearch(h, reference, target).Run();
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
