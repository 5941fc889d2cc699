#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/speedup_reporter.h"

// The window benchmarks need a QApplication, which benchmark_main cannot create.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  tintfolio::SpeedupReporter reporter(
      {{"BM_FindColorByLuminanceReference", "BM_FindColorByLuminance"},
       {"BM_ImageMagickColors", "BM_ExtractColors"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
