#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tintfolio {

// Reports through the display reporter that Google Benchmark's own flags choose
// (--benchmark_format, --benchmark_color, --benchmark_counters_tabular) and, in the console
// format only, ends with how many times less CPU time per iteration one benchmark took than
// another. With repetitions the medians are compared.
class SpeedupReporter : public benchmark::BenchmarkReporter {
 public:
  SpeedupReporter(std::string baseline, std::string contender);

  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  struct Timing {
    double seconds = 0;
    bool isMedian = false;
  };

  void Record(const Run& run);
  void PrintSpeedup() const;

  std::unique_ptr<benchmark::BenchmarkReporter> display_;
  std::string baseline_;
  std::string contender_;
  std::map<std::string, Timing> timings_;
};

}  // namespace tintfolio
