#pragma once

#include "color/color_math.h"

namespace tintfolio {

// Above every distance ColorDistance gives for channels in 0..1: 3 * 255 * 255.
inline constexpr int kWorseThanAnyDistance = 195075;

// A grid colour's distance from the search's reference, as the search measures it: each channel
// difference as a level, then ColorDistance.
inline int DistanceFrom(Rgb reference, Rgb candidate) {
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
  bool CouldImprove(double distanceBound) const { return distanceBound <= bestDistance_; }

  Rgb Best() const { return best_; }

 private:
  Rgb reference_;
  Rgb best_{1.0f, 1.0f, 1.0f};
  int bestDistance_ = kWorseThanAnyDistance;
  int bestSaturationIndex_ = -1;
};

}  // namespace tintfolio
