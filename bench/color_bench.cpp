#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "color/luminance_search.h"
#include "color/tones.h"

namespace tintfolio {
namespace {

struct SearchInput {
  float h;
  float s;
  float y;
};

// Hues round the wheel, saturations from pale to past the slider's end, luminances from deep
// shade to highlight. Both searches cycle through the same list, so their times compare.
const std::vector<SearchInput>& SearchInputs() {
  static const std::vector<SearchInput> inputs = [] {
    std::vector<SearchInput> list;
    for (int hue = 0; hue < 360; hue += 15) {
      for (float s : {0.2f, 0.5f, 0.8f, 1.0f, 1.2f}) {
        for (float y : {0.05f, 0.2f, 0.35f, 0.5f, 0.65f, 0.8f, 0.95f}) {
          list.push_back({static_cast<float>(hue), s, y});
        }
      }
    }
    return list;
  }();
  return inputs;
}

void RunSearches(benchmark::State& state, Rgb (*find)(float h, float s, float y)) {
  const std::vector<SearchInput>& inputs = SearchInputs();
  std::size_t next = 0;
  for (auto _ : state) {
    const SearchInput& input = inputs[next];
    benchmark::DoNotOptimize(find(input.h, input.s, input.y));
    next = next + 1 == inputs.size() ? 0 : next + 1;
  }
}

void BM_FindColorByLuminanceReference(benchmark::State& state) {
  RunSearches(state, FindColorByLuminanceReference);
}
BENCHMARK(BM_FindColorByLuminanceReference)->Unit(benchmark::kMicrosecond);

void BM_FindColorByLuminance(benchmark::State& state) { RunSearches(state, FindColorByLuminance); }
BENCHMARK(BM_FindColorByLuminance)->Unit(benchmark::kMicrosecond);

void BM_DeriveTones(benchmark::State& state) {
  ToneParams params;
  for (auto _ : state) {
    benchmark::DoNotOptimize(DeriveTones(params));
    params.surfaceHue = params.surfaceHue >= 359 ? 0 : params.surfaceHue + 7.5f;
  }
}
BENCHMARK(BM_DeriveTones);

}  // namespace
}  // namespace tintfolio
