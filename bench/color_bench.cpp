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

template <typename Search>
void RunSearches(benchmark::State& state, Search find) {
  const std::vector<SearchInput>& inputs = SearchInputs();
  std::size_t next = 0;
  for (auto _ : state) {
    const SearchInput& input = inputs[next];
    benchmark::DoNotOptimize(find(input.h, input.s, input.y));
    next = next + 1 == inputs.size() ? 0 : next + 1;
  }
}

void BM_FindColorByLuminanceReference(benchmark::State& state) {
  RunSearches(state,
              [](float h, float s, float y) { return FindColorByLuminanceReference(h, s, y); });
}
BENCHMARK(BM_FindColorByLuminanceReference)->Unit(benchmark::kMicrosecond);

void BM_FindColorByLuminance(benchmark::State& state) {
  RunSearches(state, [](float h, float s, float y) { return FindColorByLuminance(h, s, y); });
}
BENCHMARK(BM_FindColorByLuminance)->Unit(benchmark::kMicrosecond);

// One derivation of the three tones in each lightness model, by the order of kLightnessModels
// (0 classic, 1 OKLab, 2 CIE L*), round the wheel.
void BM_DeriveTones(benchmark::State& state) {
  const LightnessModel model = kLightnessModels[static_cast<std::size_t>(state.range(0))];
  ToneParams params;
  for (auto _ : state) {
    benchmark::DoNotOptimize(DeriveTones(params, model));
    params.surfaceHue = params.surfaceHue >= 359 ? 0 : params.surfaceHue + 7.5f;
  }
}
BENCHMARK(BM_DeriveTones)->ArgName("model")->DenseRange(0, 2);

}  // namespace
}  // namespace tintfolio
