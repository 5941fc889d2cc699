// The nearest tone for a given colour, one tone at a time as a paste asks for it, and for every
// colour of a large palette as an import asks for it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "color/nearest_tone.h"
#include "import/color_sets_from_swatches.h"

namespace tintfolio {
namespace {

// Colours spread over the whole cube, the same on every run.
std::vector<TColor> SpreadColors(std::size_t count) {
  std::vector<TColor> colors;
  std::uint32_t state = 12345;
  for (std::size_t i = 0; i < count; ++i) {
    state = state * 1664525u + 1013904223u;
    colors.push_back(state >> 8 & 0xFFFFFF);
  }
  return colors;
}

void BM_FindNearestTone(benchmark::State& state) {
  const auto tone = static_cast<ToneIndex>(state.range(0));
  const std::vector<TColor> colors = SpreadColors(997);
  const ToneParams params;
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FindNearestTone(params, tone, colors[next]));
    next = next + 1 == colors.size() ? 0 : next + 1;
  }
}
BENCHMARK(BM_FindNearestTone)
    ->ArgName("tone")
    ->Arg(kSurface)
    ->Arg(kShadow)
    ->Arg(kShade)
    ->Unit(benchmark::kMicrosecond);

// 100,000 colours of no set, each becoming a colour set of the nearest surface.
void BM_ColorSetsFromHundredThousandColors(benchmark::State& state) {
  std::vector<ImportedSwatch> swatches;
  for (const TColor color : SpreadColors(100'000)) {
    swatches.push_back({"c", static_cast<std::uint8_t>(RedOf(color)),
                        static_cast<std::uint8_t>(GreenOf(color)),
                        static_cast<std::uint8_t>(BlueOf(color))});
  }
  const ToneParams shading;
  for (auto _ : state) benchmark::DoNotOptimize(ColorSetsFromSwatches(swatches, shading));
}
BENCHMARK(BM_ColorSetsFromHundredThousandColors)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tintfolio
