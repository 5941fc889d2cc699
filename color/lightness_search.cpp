#include "color/lightness_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "color/grid_lightness.h"
#include "color/nearest_candidate.h"
#include "color/search_grid.h"

namespace tintfolio {
namespace {

constexpr int kNoValue = kGridSteps + 1;  // a value index past the top of every column
// How far a stored channel and the double arithmetic of a bound may stray, in levels.
constexpr double kLevelMargin = 1.0 / 64;

// The colours of the target level in one column: the value indices first..end - 1.
struct ValueRun {
  int first = 0;
  int end = 0;
};

// A lower bound on the distance from the reference of every grid colour in a block of columns
// and values. Each channel is scale(s) * v with a scale that falls as s grows, so over the block
// it lies between the smallest scale at the lowest value and the largest at the highest; each
// level difference lies between the truncations of the two ends, and ColorDistance rounds the
// weighted squares' sum half up.
class DistanceBound {
 public:
  DistanceBound(float h, Rgb reference) {
    const Rgb pure = HsvToRgb(h, 1.0f, 1.0f);
    slope_ = {1.0 - pure.r, 1.0 - pure.g, 1.0 - pure.b};
    referenceLevel_ = {255.0 * reference.r, 255.0 * reference.g, 255.0 * reference.b};
  }

  double Of(int firstColumn, int lastColumn, int lowestValue, int highestValue) const {
    if (lowestValue > highestValue || firstColumn > lastColumn) return HUGE_VAL;
    constexpr std::array<double, 3> kWeights = {kRedWeight, kGreenWeight, kBlueWeight};
    const double lowV = GridFraction(lowestValue);
    const double highV = GridFraction(highestValue);
    double sum = 0;
    for (int c = 0; c < 3; ++c) {
      const double largest = (1.0 - GridFraction(firstColumn) * slope_[c]) * highV;
      const double smallest = (1.0 - GridFraction(lastColumn) * slope_[c]) * lowV;
      const double lowest = std::trunc(referenceLevel_[c] - 255 * largest + 0.5 - kLevelMargin);
      const double highest = std::trunc(referenceLevel_[c] - 255 * smallest + 0.5 + kLevelMargin);
      const double gap = lowest > 0 ? lowest : (highest < 0 ? -highest : 0);
      sum += kWeights[c] * gap * gap;
    }
    return sum * (1 - 1e-9) - 0.5;
  }

 private:
  std::array<double, 3> slope_{};
  std::array<double, 3> referenceLevel_{};
};

// The estimates already made in the column being resolved: the search for the end of a run looks
// mostly where the search for its start has looked.
class ColumnLooks {
 public:
  ColumnLooks(const GridLightness& grid, int column) : grid_(grid), column_(column) {}

  bool Above(int j, const GridLightness::Threshold& threshold) {
    if (!known_[j]) {
      estimates_[j] = grid_.InnerEstimate(column_, j);
      known_[j] = true;
    }
    return grid_.Above(column_, j, estimates_[j], threshold);
  }

 private:
  const GridLightness& grid_;
  int column_;
  std::array<double, kGridSteps + 1> estimates_;
  std::array<bool, kGridSteps + 1> known_{};
};

// Branch and bound over the columns: a column is resolved by two short searches within what its
// resolved neighbours allow (the run moves up the column as the saturation grows), and a block of
// unresolved columns is passed over when the bound says none of its colours can win.
class ColumnSearch {
 public:
  ColumnSearch(const GridLightness& grid, const DistanceBound& bound, Rgb reference, int target)
      : grid_(grid),
        bound_(bound),
        belowTarget_(grid.ThresholdAbove(target - 1)),
        atTarget_(grid.ThresholdAbove(target)),
        nearest_(reference) {
    runs_.front() = {0, 0};
    runs_.back() = {kNoValue, kNoValue};
  }

  // Starts at the column of the reference's own saturation, where the answer most often lies.
  void Run(int startColumn) {
    Resolve(startColumn, -1, kNoValue);
    VisitBoth(-1, startColumn, kGridSteps + 1);
  }

  bool FoundAny() const { return foundAny_; }
  Rgb Best() const { return nearest_.Best(); }

 private:
  ValueRun& RunOf(int column) { return runs_[column + 1]; }

  // The bound of the columns strictly between two resolved ones.
  double BlockBound(int left, int right) {
    return bound_.Of(left + 1, right - 1, RunOf(left).first, RunOf(right).end - 1);
  }

  // The blocks on either side of a resolved column, the one with the lower bound first.
  void VisitBoth(int left, int middle, int right) {
    const double leftBound = BlockBound(left, middle);
    const double rightBound = BlockBound(middle, right);
    if (leftBound <= rightBound) {
      Visit(left, middle, leftBound);
      Visit(middle, right, rightBound);
    } else {
      Visit(middle, right, rightBound);
      Visit(left, middle, leftBound);
    }
  }

  void Visit(int left, int right, double bound) {
    if (!nearest_.CouldImprove(bound)) return;
    const int middle = (left + right) / 2;
    Resolve(middle, left, right);
    VisitBoth(left, middle, right);
  }

  void Resolve(int column, int left, int right) {
    ValueRun& run = RunOf(column);
    const ValueRun& leftRun = RunOf(left);
    const ValueRun& rightRun = RunOf(right);
    // The run's start lies about where the neighbours' starts put it, and its end just after it.
    const int guess =
        leftRun.first + (rightRun.first - leftRun.first) * (column - left) / (right - left);
    ColumnLooks looks(grid_, column);
    run.first = LowestValue(looks, {leftRun.first, rightRun.first}, belowTarget_, guess);
    run.end =
        LowestValue(looks, {std::max(leftRun.end, run.first), rightRun.end}, atTarget_, run.first);
    for (int j = run.first; j < run.end; ++j) nearest_.Offer(grid_.ColorAt(column, j), column);
    if (run.first < run.end) foundAny_ = true;
  }

  // The lowest value index in the span whose level is above the threshold's, the span's end when
  // none before it is. Looks outwards from a guess in steps that double, then halves what is left:
  // a guess that is right or one off costs two or three looks.
  static int LowestValue(ColumnLooks& looks, ValueRun span,
                         const GridLightness::Threshold& threshold, int guess) {
    int low = span.first;
    int high = span.end;
    guess = std::clamp(guess, low, high);
    if (guess < high && looks.Above(guess, threshold)) {
      high = guess;
      for (int step = 1; high - step >= low; step *= 2) {
        if (!looks.Above(high - step, threshold)) {
          low = high - step + 1;
          break;
        }
        high -= step;
      }
    } else {
      low = std::min(guess + 1, high);
      for (int step = 1; low + step - 1 < high; step *= 2) {
        if (looks.Above(low + step - 1, threshold)) {
          high = low + step - 1;
          break;
        }
        low += step;
      }
    }
    while (low < high) {
      const int middle = (low + high) / 2;
      if (looks.Above(middle, threshold)) {
        high = middle;
      } else {
        low = middle + 1;
      }
    }
    return low;
  }

  const GridLightness& grid_;
  const DistanceBound& bound_;
  GridLightness::Threshold belowTarget_;
  GridLightness::Threshold atTarget_;
  NearestCandidate nearest_;
  std::array<ValueRun, kGridSteps + 3> runs_{};  // by column + 1, with a column on either side
  bool foundAny_ = false;
};

// The levels next to an unreachable target that grid colours do reach, by walking the lowest
// value of each column at or above the target, which rises with the saturation.
std::optional<int> NearestReachableLevel(const GridLightness& grid, int target) {
  const GridLightness::Threshold belowTarget = grid.ThresholdAbove(target - 1);
  std::optional<int> below;
  std::optional<int> above;
  int j = 0;
  for (int i = 0; i <= kGridSteps; ++i) {
    while (j <= kGridSteps && !grid.Above(i, j, belowTarget)) ++j;
    if (j > 0) below = std::max(below.value_or(-1), grid.LevelAt(i, j - 1));
    if (j <= kGridSteps) above = std::min(above.value_or(256), grid.LevelAt(i, j));
  }
  if (above == target) return std::nullopt;
  if (!below) return above;
  if (!above) return below;
  return target - *below <= *above - target ? below : above;
}

}  // namespace

Rgb FindColorByPerceptualLightness(float h, float s, Rgb reference, int targetLevel,
                                   LightnessModel model) {
  const GridLightness grid(h, model);
  const DistanceBound bound(h, reference);
  const int startColumn =
      std::isfinite(s) ? static_cast<int>(std::clamp(s * 100.0, 0.0, 100.0) + 0.5) : 0;
  ColumnSearch search(grid, bound, reference, targetLevel);
  search.Run(startColumn);
  if (search.FoundAny()) return search.Best();
  // Either no grid colour has the level, or every one of them is too far to displace white.
  const std::optional<int> reachable = NearestReachableLevel(grid, targetLevel);
  if (!reachable) return search.Best();
  ColumnSearch fallback(grid, bound, reference, *reachable);
  fallback.Run(startColumn);
  return fallback.Best();
}

}  // namespace tintfolio
