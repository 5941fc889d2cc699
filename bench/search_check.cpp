// Holds FindColorByLuminance against the literal scan on every hue in quarter degrees (and the
// floats either side of each sector edge), a spread of saturations and every level, and counts the
// grid steps where a level falls as the value grows, which the fast search's bounds rule out.
// Exits with 0 only when both counts are zero. Takes minutes, so it is run on demand.

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <vector>

#include "color/luminance_search.h"

namespace tintfolio {
namespace {

constexpr int kGridSteps = 100;
constexpr float kSaturations[] = {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f, 1.2f, 1.5f};

float GridFraction(int index) { return static_cast<float>(index * static_cast<double>(0.01f)); }

int LevelOf(Rgb color) { return UnitToLevel(Luminance(color.r, color.g, color.b)); }

bool SameBits(Rgb a, Rgb b) {
  return std::bit_cast<std::array<std::uint32_t, 3>>(a) ==
         std::bit_cast<std::array<std::uint32_t, 3>>(b);
}

std::vector<float> Hues() {
  std::vector<float> hues;
  for (int quarter = 0; quarter <= 4 * 360; ++quarter) hues.push_back(quarter * 0.25f);
  for (int edge = 0; edge <= 360; edge += 60) {
    const float h = static_cast<float>(edge);
    if (edge > 0) hues.push_back(std::nextafter(h, 0.0f));
    if (edge < 360) hues.push_back(std::nextafter(h, 360.0f));
  }
  return hues;
}

long CountFallingLevels(const std::vector<float>& hues) {
  long falls = 0;
  for (float h : hues) {
    for (int i = 0; i <= kGridSteps; ++i) {
      int previous = LevelOf(HsvToRgb(h, GridFraction(i), 0));
      for (int j = 1; j <= kGridSteps; ++j) {
        const int level = LevelOf(HsvToRgb(h, GridFraction(i), GridFraction(j)));
        if (level < previous) ++falls;
        previous = level;
      }
    }
  }
  return falls;
}

long CountDifferences(const std::vector<float>& hues, float s) {
  long differences = 0;
  for (float h : hues) {
    for (int level = 0; level <= 255; ++level) {
      const float y = static_cast<float>(level / 255.0);
      if (!SameBits(FindColorByLuminance(h, s, y), FindColorByLuminanceReference(h, s, y))) {
        ++differences;
      }
    }
  }
  return differences;
}

int CheckSearch() {
  const std::vector<float> hues = Hues();
  const long falls = CountFallingLevels(hues);
  std::cout << "grid steps where the level falls as the value grows: " << falls << std::endl;

  long differences = 0;
  for (float s : kSaturations) {
    const long found = CountDifferences(hues, s);
    std::cout << "saturation " << s << ": " << hues.size() << " hues x 256 levels, " << found
              << " differences" << std::endl;
    differences += found;
  }
  std::cout << "total differences from the reference: " << differences << std::endl;
  return falls == 0 && differences == 0 ? 0 : 1;
}

}  // namespace
}  // namespace tintfolio

int main() { return tintfolio::CheckSearch(); }
