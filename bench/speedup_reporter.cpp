#include "bench/speedup_reporter.h"

#include <iomanip>
#include <ostream>
#include <utility>

namespace tintfolio {
namespace {

double CpuSecondsPerIteration(const benchmark::BenchmarkReporter::Run& run) {
  return run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

}  // namespace

SpeedupReporter::SpeedupReporter(OutputOptions options, std::string baseline, std::string contender)
    : ConsoleReporter(options), baseline_(std::move(baseline)), contender_(std::move(contender)) {}

void SpeedupReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) Record(run);
}

void SpeedupReporter::Record(const Run& run) {
  const bool isMedian = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
  if (run.error_occurred || (run.run_type == Run::RT_Aggregate && !isMedian)) return;
  Timing& timing = timings_[run.run_name.function_name];
  if (timing.isMedian && !isMedian) return;
  timing = {CpuSecondsPerIteration(run), isMedian};
}

void SpeedupReporter::Finalize() {
  const auto baseline = timings_.find(baseline_);
  const auto contender = timings_.find(contender_);
  if (baseline == timings_.end() || contender == timings_.end()) return;

  const double baselineSeconds = baseline->second.seconds;
  const double contenderSeconds = contender->second.seconds;
  GetOutputStream() << std::fixed << std::setprecision(2)
                    << "\nspeedup: " << baselineSeconds / contenderSeconds << "× (" << baseline_
                    << ' ' << baselineSeconds * 1e6 << " us, " << contender_ << ' '
                    << contenderSeconds * 1e6 << " us of CPU time per iteration)\n";
}

}  // namespace tintfolio
