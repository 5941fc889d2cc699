#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstddef>

#include "bench/speedup_reporter.h"

// The window benchmarks need a QApplication, which benchmark_main cannot create. A filter that
// matches nothing (the library says so on standard error) ends in failure, so that a script
// cannot take a mistyped name for a run.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  tintfolio::SpeedupReporter reporter(
      {{"BM_FindColorByLuminanceReference", "BM_FindColorByLuminance"},
       {"BM_FindColorByLuminanceReference", "BM_FindNearestTone/tone:0"},
       {"BM_FindColorByLuminanceReference", "BM_FindNearestTone/tone:1"},
       {"BM_FindColorByLuminanceReference", "BM_FindNearestTone/tone:2"},
       {"BM_ImageMagickColors", "BM_ExtractColors"}});
  const std::size_t matched = benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return matched == 0 ? 1 : 0;
}
