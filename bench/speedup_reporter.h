#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace tintfolio {

// The console report, followed by how many times less CPU time per iteration one benchmark took
// than another. With repetitions the medians are compared.
class SpeedupReporter : public benchmark::ConsoleReporter {
 public:
  SpeedupReporter(OutputOptions options, std::string baseline, std::string contender);

  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  struct Timing {
    double seconds = 0;
    bool isMedian = false;
  };

  void Record(const Run& run);

  std::string baseline_;
  std::string contender_;
  std::map<std::string, Timing> timings_;
};

}  // namespace tintfolio
