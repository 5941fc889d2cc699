#include "color/luminance_search.h"

#include <algorithm>
#include <cstdlib>

#include "color/lightness_search.h"
#include "color/nearest_candidate.h"
#include "color/saturation_bounds.h"
#include "color/search_grid.h"

namespace tintfolio {
namespace {

int LevelOf(Rgb color) { return UnitToLevel(Luminance(color.r, color.g, color.b)); }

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

// The level asked for. Beyond the levels a grid colour can have, a perceptual model searches the
// nearest one it has, the same from -1 and 256 as from any level further out, so the level is
// brought that near to keep the arithmetic on it within int.
int TargetLevel(float y, LightnessModel model) {
  const int level = UnitToLevel(y);
  return model == LightnessModel::kClassic ? level : std::clamp(level, -1, 256);
}

int GridLevel(float h, int i, int j, LightnessModel model) {
  return UnitToLevel(Lightness(model, HsvToRgb(h, GridFraction(i), GridFraction(j))));
}

// The level nearest the target that a grid colour has, the lower of two equally near.
int NearestGridLevel(float h, int target, LightnessModel model) {
  int nearest = -1;
  for (int i = 0; i <= kGridSteps; ++i) {
    for (int j = 0; j <= kGridSteps; ++j) {
      const int level = GridLevel(h, i, j, model);
      const int gap = std::abs(level - target);
      const int nearestGap = std::abs(nearest - target);
      if (nearest < 0 || gap < nearestGap || (gap == nearestGap && level < nearest)) {
        nearest = level;
      }
    }
  }
  return nearest;
}

struct ScanResult {
  Rgb best{1.0f, 1.0f, 1.0f};
  bool levelMet = false;
};

ScanResult ScanGrid(float h, float s, int target, LightnessModel model) {
  const Rgb reference = HsvToRgb(h, s, 1.0f);
  ScanResult result;
  int bestDistance = kWorseThanAnyDistance;
  for (int i = 0; i <= kGridSteps; ++i) {
    for (int j = 0; j <= kGridSteps; ++j) {
      if (GridLevel(h, i, j, model) != target) continue;
      result.levelMet = true;
      const Rgb candidate = HsvToRgb(h, GridFraction(i), GridFraction(j));
      const int distance = DistanceFrom(reference, candidate);
      if (distance < bestDistance) {
        result.best = candidate;
        bestDistance = distance;
      }
    }
  }
  return result;
}

}  // namespace

Rgb FindColorByLuminance(float h, float s, float y, LightnessModel model) {
  const int target = TargetLevel(y, model);
  const Rgb reference = HsvToRgb(h, s, 1.0f);
  // Below 0 a grid channel can fall as the value grows, which the bounds do not allow for.
  if (!(h >= 0)) return FindColorByLuminanceReference(h, s, y, model);
  if (model != LightnessModel::kClassic) {
    return FindColorByPerceptualLightness(h, s, reference, target, model);
  }
  return PrunedSearch(h, reference, target).Run();
}

Rgb FindColorByLuminanceReference(float h, float s, float y, LightnessModel model) {
  const int target = TargetLevel(y, model);
  const ScanResult scan = ScanGrid(h, s, target, model);
  if (scan.levelMet || model == LightnessModel::kClassic) return scan.best;
  return ScanGrid(h, s, NearestGridLevel(h, target, model), model).best;
}

}  // namespace tintfolio
