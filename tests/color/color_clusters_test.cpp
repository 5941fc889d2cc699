#include "color/color_clusters.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "color/color_text.h"

namespace tintfolio {
namespace {

using testing::ElementsAreArray;

std::vector<TColor> Repeated(const std::vector<ColorCluster>& clusters) {
  std::vector<TColor> colors;
  for (const ColorCluster& cluster : clusters)
    colors.insert(colors.end(), cluster.size, cluster.color);
  return colors;
}

// Six flat colours of six sizes, mixed through each other as the pixels of a picture would be.
const std::vector<ColorCluster>& SixFlatColors() {
  static const std::vector<ColorCluster> clusters = {
      {MakeColor(0xE0, 0x30, 0x30), 900}, {MakeColor(0x20, 0x80, 0x40), 700},
      {MakeColor(0x30, 0x40, 0xD0), 500}, {MakeColor(0xF0, 0xE0, 0x60), 300},
      {MakeColor(0x10, 0x10, 0x10), 200}, {MakeColor(0xFF, 0xFF, 0xFF), 100},
  };
  return clusters;
}

std::vector<TColor> Shuffled(std::vector<TColor> colors, unsigned seed) {
  std::mt19937 generator(seed);
  std::shuffle(colors.begin(), colors.end(), generator);
  return colors;
}

TEST(ColorClustersTest, FlatColorsComeBackExactlyLargestFirst) {
  const std::vector<TColor> pixels = Shuffled(Repeated(SixFlatColors()), 1);
  EXPECT_THAT(ClusterColors(pixels, 6), ElementsAreArray(SixFlatColors()));
}

TEST(ColorClustersTest, TheSameColorsInAnyOrderGiveTheSameClusters) {
  std::vector<TColor> pixels;
  std::mt19937 generator(7);
  for (int i = 0; i < 5000; ++i) pixels.push_back(generator() & 0xFFFFFF);
  const std::vector<ColorCluster> first = ClusterColors(pixels, 8);
  ASSERT_EQ(first.size(), 8u);
  EXPECT_EQ(ClusterColors(pixels, 8), first);
  EXPECT_EQ(ClusterColors(Shuffled(pixels, 2), 8), first);
}

int LargestChannelDifference(TColor x, TColor y) {
  return std::max({std::abs(RedOf(x) - RedOf(y)), std::abs(GreenOf(x) - GreenOf(y)),
                   std::abs(BlueOf(x) - BlueOf(y))});
}

// Noisy patches around two colours, the red one larger: each cluster's colour is near its
// patch's middle (a mean in OKLab, not in sRGB), not one of the pixels drawn from it.
TEST(ColorClustersTest, EachClusterIsTheMeanOfItsPatch) {
  std::vector<TColor> pixels;
  for (const int offset : {-6, -3, 0, 3, 6}) {
    for (const int other : {-4, 0, 4}) {
      pixels.push_back(MakeColor(200 + offset, 40 + other, 40 - other));
      pixels.push_back(MakeColor(200 + offset, 40 - other, 40 + other));
      pixels.push_back(MakeColor(30 - other, 60 + offset, 200 + other));
    }
  }
  const std::vector<ColorCluster> clusters = ClusterColors(pixels, 2);
  ASSERT_EQ(clusters.size(), 2u);
  EXPECT_LE(LargestChannelDifference(clusters[0].color, MakeColor(200, 40, 40)), 1)
      << HexColorText(clusters[0].color);
  EXPECT_LE(LargestChannelDifference(clusters[1].color, MakeColor(30, 60, 200)), 1)
      << HexColorText(clusters[1].color);
  EXPECT_EQ(clusters[0].size, 30u);
  EXPECT_EQ(clusters[1].size, 15u);
}

TEST(ColorClustersTest, GivesNoMoreClustersThanDifferentColors) {
  struct Case {
    const char* name;
    std::vector<TColor> colors;
    int count;
    std::vector<ColorCluster> clusters;
  };
  const TColor red = MakeColor(255, 0, 0);
  const TColor grey = GreyColor(128);
  const Case cases[] = {
      {"no colours", {}, 8, {}},
      {"one colour", {grey, grey, grey}, 4, {{grey, 3}}},
      {"two colours for eight", {red, grey, red}, 8, {{red, 2}, {grey, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ClusterColors(c.colors, c.count), c.clusters);
  }
}

}  // namespace
}  // namespace tintfolio
