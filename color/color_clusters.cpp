#include "color/color_clusters.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>

#include "color/oklab.h"

namespace tintfolio {
namespace {

// Enough for the clusters of a picture to settle; a round that moves no colour ends it sooner.
constexpr int kMostRounds = 60;
constexpr std::uint64_t kSeed = 20261215;

// Each different colour once, with how often it occurs; in OKLab, one array per axis so that the
// distance loops run over consecutive floats.
struct WeightedPoints {
  std::vector<float> L;
  std::vector<float> a;
  std::vector<float> b;
  std::vector<std::size_t> weight;
  std::size_t size() const { return weight.size(); }
};

struct Center {
  float L = 0;
  float a = 0;
  float b = 0;
};

WeightedPoints DistinctPoints(std::span<const TColor> colors) {
  std::vector<TColor> sorted(colors.begin(), colors.end());
  std::sort(sorted.begin(), sorted.end());
  WeightedPoints points;
  for (std::size_t i = 0; i < sorted.size();) {
    std::size_t end = i + 1;
    while (end < sorted.size() && sorted[end] == sorted[i]) ++end;
    const OkLab lab = SrgbToOkLab(sorted[i]);
    points.L.push_back(static_cast<float>(lab.L));
    points.a.push_back(static_cast<float>(lab.a));
    points.b.push_back(static_cast<float>(lab.b));
    points.weight.push_back(end - i);
    i = end;
  }
  return points;
}

Center CenterAt(const WeightedPoints& points, std::size_t i) {
  return {points.L[i], points.a[i], points.b[i]};
}

// From 0 up to 1, drawn from the generator's bits alone, so that every standard library gives
// the same number.
double Uniform(std::mt19937_64& generator) {
  return static_cast<double>(generator() >> 11) * 0x1.0p-53;
}

// The first point at which the running sum of `weights` passes `target`; the last point with
// any weight when rounding keeps the sum from passing it.
std::size_t PointAtWeight(const std::vector<double>& weights, double target) {
  double sum = 0;
  std::size_t last = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] <= 0) continue;
    sum += weights[i];
    last = i;
    if (sum > target) return i;
  }
  return last;
}

// Lowers each point's nearest squared distance to the distance from `center` where it is
// nearer; `nearest` gets `index` there.
void MoveNearer(const WeightedPoints& points, Center center, int index, std::vector<float>& best,
                std::vector<int>& nearest) {
  const std::size_t n = points.size();
  for (std::size_t i = 0; i < n; ++i) {
    const float dL = points.L[i] - center.L;
    const float da = points.a[i] - center.a;
    const float db = points.b[i] - center.b;
    const float distance = dL * dL + da * da + db * db;
    const bool nearer = distance < best[i];
    best[i] = nearer ? distance : best[i];
    nearest[i] = nearer ? index : nearest[i];
  }
}

// k-means++: the first centre drawn by weight, each further one by weight times the squared
// distance to the nearest centre so far. Stops early when every point is some centre.
std::vector<Center> SeedCenters(const WeightedPoints& points, int count) {
  std::mt19937_64 generator(kSeed);
  std::vector<double> chance(points.weight.begin(), points.weight.end());
  std::vector<float> best(points.size(), std::numeric_limits<float>::infinity());
  std::vector<int> nearest(points.size(), 0);
  std::vector<Center> centers;
  double total = 0;
  for (const double w : chance) total += w;
  while (static_cast<int>(centers.size()) < count && total > 0) {
    const Center center = CenterAt(points, PointAtWeight(chance, Uniform(generator) * total));
    MoveNearer(points, center, static_cast<int>(centers.size()), best, nearest);
    centers.push_back(center);
    total = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
      chance[i] = static_cast<double>(points.weight[i]) * best[i];
      total += chance[i];
    }
  }
  return centers;
}

struct Assignment {
  std::vector<int> nearest;  // each point's centre
  std::vector<float> best;   // its squared distance to it
};

Assignment Assign(const WeightedPoints& points, const std::vector<Center>& centers) {
  Assignment assignment{std::vector<int>(points.size(), 0),
                        std::vector<float>(points.size(), std::numeric_limits<float>::infinity())};
  for (std::size_t j = 0; j < centers.size(); ++j) {
    MoveNearer(points, centers[j], static_cast<int>(j), assignment.best, assignment.nearest);
  }
  return assignment;
}

struct ClusterSum {
  double L = 0;
  double a = 0;
  double b = 0;
  std::size_t weight = 0;
  OkLab Mean() const {
    const auto w = static_cast<double>(weight);
    return {L / w, a / w, b / w};
  }
};

std::vector<ClusterSum> SumClusters(const WeightedPoints& points, const Assignment& assignment,
                                    std::size_t count) {
  std::vector<ClusterSum> sums(count);
  for (std::size_t i = 0; i < points.size(); ++i) {
    ClusterSum& sum = sums[static_cast<std::size_t>(assignment.nearest[i])];
    const auto w = static_cast<double>(points.weight[i]);
    sum.L += w * points.L[i];
    sum.a += w * points.a[i];
    sum.b += w * points.b[i];
    sum.weight += points.weight[i];
  }
  return sums;
}

// Each centre to the mean of its points. A centre left without points takes the point farthest
// from its own centre, which no other centre then takes.
void MoveCenters(const WeightedPoints& points, Assignment& assignment,
                 std::vector<Center>& centers) {
  const std::vector<ClusterSum> sums = SumClusters(points, assignment, centers.size());
  for (std::size_t j = 0; j < centers.size(); ++j) {
    if (sums[j].weight > 0) {
      const OkLab mean = sums[j].Mean();
      centers[j] = {static_cast<float>(mean.L), static_cast<float>(mean.a),
                    static_cast<float>(mean.b)};
      continue;
    }
    const auto farthest = static_cast<std::size_t>(
        std::max_element(assignment.best.begin(), assignment.best.end()) - assignment.best.begin());
    centers[j] = CenterAt(points, farthest);
    assignment.best[farthest] = 0;
  }
}

// Lloyd's rounds from the seeded centres until no point changes its centre.
Assignment Settle(const WeightedPoints& points, std::vector<Center>& centers) {
  Assignment assignment = Assign(points, centers);
  for (int round = 1; round < kMostRounds; ++round) {
    MoveCenters(points, assignment, centers);
    Assignment next = Assign(points, centers);
    const bool settled = next.nearest == assignment.nearest;
    assignment = std::move(next);
    if (settled) break;
  }
  return assignment;
}

// One cluster per sRGB colour of the means, largest first.
std::vector<ColorCluster> ClustersOf(const std::vector<ClusterSum>& sums) {
  std::vector<ColorCluster> clusters;
  for (const ClusterSum& sum : sums) {
    if (sum.weight == 0) continue;
    const TColor color = OkLabToSrgb(sum.Mean());
    const auto same = std::find_if(clusters.begin(), clusters.end(),
                                   [color](const ColorCluster& c) { return c.color == color; });
    if (same != clusters.end()) {
      same->size += sum.weight;
    } else {
      clusters.push_back({color, sum.weight});
    }
  }
  std::stable_sort(clusters.begin(), clusters.end(),
                   [](const ColorCluster& x, const ColorCluster& y) { return x.size > y.size; });
  return clusters;
}

}  // namespace

std::vector<ColorCluster> ClusterColors(std::span<const TColor> colors, int count) {
  const WeightedPoints points = DistinctPoints(colors);
  if (points.size() == 0 || count < 1) return {};
  std::vector<Center> centers = SeedCenters(points, count);
  const Assignment assignment = Settle(points, centers);
  return ClustersOf(SumClusters(points, assignment, centers.size()));
}

}  // namespace tintfolio
