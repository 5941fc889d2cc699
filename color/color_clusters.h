#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "color/color_math.h"

namespace tintfolio {

struct ColorCluster {
  TColor color = 0;      // the mean of its colours in OKLab, as the nearest sRGB colour
  std::size_t size = 0;  // how many of the colours it holds
  friend bool operator==(const ColorCluster&, const ColorCluster&) = default;
};

// The colours that stand for `colors`: k-means clustering in OKLab into `count` clusters, seeded
// by k-means++ from a fixed seed, so that the same colours (in any order) and count always give
// the same clusters. Largest first; of equal size, the one seeded first. Fewer than `count` when
// `colors` holds fewer different colours, or when two means come to the same sRGB colour (which
// are then one cluster); none for no colours. A few flat colours come back exactly.
std::vector<ColorCluster> ClusterColors(std::span<const TColor> colors, int count);

}  // namespace tintfolio
