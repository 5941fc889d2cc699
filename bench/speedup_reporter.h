#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tintfolio {

// Two benchmarks whose times per iteration are compared, each named as the table names it
// ("BM_FindNearestTone/tone:1" for one argument of a family).
struct Speedup {
  std::string baseline;
  std::string contender;
};

// Reports through the display reporter that Google Benchmark's own flags choose
// (--benchmark_format, --benchmark_color, --benchmark_counters_tabular) and, in the console
// format only, ends with how many times less CPU time per iteration each contender took than its
// baseline. A benchmark that measures another process's CPU time gives it as its own time
// (UseManualTime), which is then compared. With repetitions the medians are compared.
class SpeedupReporter : public benchmark::BenchmarkReporter {
 public:
  explicit SpeedupReporter(std::vector<Speedup> speedups);

  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  struct Timing {
    double seconds = 0;
    bool isMedian = false;
  };

  void Record(const Run& run);
  void PrintSpeedup(const Speedup& speedup) const;

  std::unique_ptr<benchmark::BenchmarkReporter> display_;
  std::vector<Speedup> speedups_;
  std::map<std::string, Timing> timings_;
};

}  // namespace tintfolio
