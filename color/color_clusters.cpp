#include "color/color_clusters.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>

#include "color/oklab.h"

namespace tintfolio {
namespace {

// Clusters of distinct colours settle in a few rounds; those of a photo's smooth gradients drift
// on by about a level a round for long after, which these rounds bound. A move below a twentieth
// of the smallest step between sRGB levels no longer changes the colours.
constexpr int kMostRounds = 60;
constexpr float kSettledMove = 1e-4f;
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

// Points from `first` to before `last`: their nearest squared distance lowered to the distance
// from `center` where that is nearer, and `nearest` set to `index` there. Written with a mask
// rather than a second choice so that the compiler runs the loop on several points at once;
// this loop is most of the clustering's time.
void MoveNearer(const WeightedPoints& points, std::size_t first, std::size_t last, Center center,
                std::int32_t index, std::vector<float>& best, std::vector<std::int32_t>& nearest) {
  for (std::size_t i = first; i < last; ++i) {
    const float dL = points.L[i] - center.L;
    const float da = points.a[i] - center.a;
    const float db = points.b[i] - center.b;
    const float distance = dL * dL + da * da + db * db;
    const std::int32_t nearer = -static_cast<std::int32_t>(distance < best[i]);
    best[i] = distance < best[i] ? distance : best[i];
    nearest[i] = (index & nearer) | (nearest[i] & ~nearer);
  }
}

// k-means++: the first centre drawn by weight, each further one by weight times the squared
// distance to the nearest centre so far. Stops early when every point is some centre.
std::vector<Center> SeedCenters(const WeightedPoints& points, int count) {
  std::mt19937_64 generator(kSeed);
  std::vector<double> chance(points.weight.begin(), points.weight.end());
  std::vector<float> best(points.size(), std::numeric_limits<float>::infinity());
  std::vector<std::int32_t> nearest(points.size(), 0);
  std::vector<Center> centers;
  double total = 0;
  for (const double w : chance) total += w;
  while (static_cast<int>(centers.size()) < count && total > 0) {
    const Center center = CenterAt(points, PointAtWeight(chance, Uniform(generator) * total));
    MoveNearer(points, 0, points.size(), center, static_cast<std::int32_t>(centers.size()), best,
               nearest);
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
  std::vector<std::int32_t> nearest;  // each point's centre
  std::vector<float> best;            // its squared distance to it
};

// Block by block, so that a block's points stay in the processor's cache while every centre
// is measured against them.
Assignment Assign(const WeightedPoints& points, const std::vector<Center>& centers) {
  constexpr std::size_t kBlock = 1024;
  Assignment assignment{std::vector<std::int32_t>(points.size(), 0),
                        std::vector<float>(points.size(), std::numeric_limits<float>::infinity())};
  for (std::size_t first = 0; first < points.size(); first += kBlock) {
    const std::size_t last = std::min(first + kBlock, points.size());
    for (std::size_t j = 0; j < centers.size(); ++j) {
      MoveNearer(points, first, last, centers[j], static_cast<std::int32_t>(j), assignment.best,
                 assignment.nearest);
    }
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

float SquaredDistance(Center x, Center y) {
  const float dL = x.L - y.L;
  const float da = x.a - y.a;
  const float db = x.b - y.b;
  return dL * dL + da * da + db * db;
}

// Each centre to the mean of its points. A centre left without points takes the point farthest
// from its own centre, which no other centre then takes. Gives the longest move's square.
float MoveCenters(const WeightedPoints& points, Assignment& assignment,
                  std::vector<Center>& centers) {
  const std::vector<ClusterSum> sums = SumClusters(points, assignment, centers.size());
  float longestMove = 0;
  for (std::size_t j = 0; j < centers.size(); ++j) {
    Center moved;
    if (sums[j].weight > 0) {
      const OkLab mean = sums[j].Mean();
      moved = {static_cast<float>(mean.L), static_cast<float>(mean.a), static_cast<float>(mean.b)};
    } else {
      const auto farthest = static_cast<std::size_t>(
          std::max_element(assignment.best.begin(), assignment.best.end()) -
          assignment.best.begin());
      moved = CenterAt(points, farthest);
      assignment.best[farthest] = 0;
    }
    longestMove = std::max(longestMove, SquaredDistance(moved, centers[j]));
    centers[j] = moved;
  }
  return longestMove;
}

// Lloyd's rounds from the seeded centres until no centre moves by more than kSettledMove, or
// for kMostRounds.
Assignment Settle(const WeightedPoints& points, std::vector<Center>& centers) {
  Assignment assignment = Assign(points, centers);
  for (int round = 1; round < kMostRounds; ++round) {
    const float longestMove = MoveCenters(points, assignment, centers);
    assignment = Assign(points, centers);
    if (longestMove <= kSettledMove * kSettledMove) break;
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
