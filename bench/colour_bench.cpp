#include <benchmark/benchmark.h>

#include "colour/luminance_search.h"
#include "colour/tones.h"

namespace tintfolio {
namespace {

void BM_FindColorByLuminance(benchmark::State& state) {
  float hue = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FindColorByLuminance(hue, 0.8f, 0.6f));
    hue = hue >= 359 ? 0 : hue + 7.5f;
  }
}
BENCHMARK(BM_FindColorByLuminance);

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
