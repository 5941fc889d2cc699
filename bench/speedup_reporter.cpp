#include "bench/speedup_reporter.h"

#include <iomanip>
#include <ostream>
#include <utility>

namespace tintfolio {
namespace {

// Google Benchmark keeps a manual time where it keeps the clock's.
double CpuSecondsPerIteration(const benchmark::BenchmarkReporter::Run& run) {
  const bool manual = run.run_name.time_type == "manual_time";
  const double time = manual ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
  return time / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

}  // namespace

// The library hands over the default reporter for the caller to own, as it does itself when it is
// given none.
SpeedupReporter::SpeedupReporter(std::vector<Speedup> speedups)
    : display_(benchmark::CreateDefaultDisplayReporter()), speedups_(std::move(speedups)) {}

bool SpeedupReporter::ReportContext(const Context& context) {
  return display_->ReportContext(context);
}

void SpeedupReporter::ReportRuns(const std::vector<Run>& runs) {
  display_->ReportRuns(runs);
  for (const Run& run : runs) Record(run);
}

void SpeedupReporter::Record(const Run& run) {
  const bool isMedian = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
  if (run.error_occurred || (run.run_type == Run::RT_Aggregate && !isMedian)) return;
  const std::string& arguments = run.run_name.args;
  Timing& timing =
      timings_[run.run_name.function_name + (arguments.empty() ? "" : "/" + arguments)];
  if (timing.isMedian && !isMedian) return;
  timing = {CpuSecondsPerIteration(run), isMedian};
}

void SpeedupReporter::Finalize() {
  display_->Finalize();
  // Other formats are read by programs, which a line of prose would confuse.
  if (dynamic_cast<const benchmark::ConsoleReporter*>(display_.get()) == nullptr) return;
  for (const Speedup& speedup : speedups_) PrintSpeedup(speedup);
}

void SpeedupReporter::PrintSpeedup(const Speedup& speedup) const {
  const auto baseline = timings_.find(speedup.baseline);
  const auto contender = timings_.find(speedup.contender);
  if (baseline == timings_.end() || contender == timings_.end()) return;

  const double baselineSeconds = baseline->second.seconds;
  const double contenderSeconds = contender->second.seconds;
  display_->GetOutputStream() << std::fixed << std::setprecision(2)
                              << "\nspeedup: " << baselineSeconds / contenderSeconds << "× ("
                              << speedup.baseline << ' ' << baselineSeconds * 1e6 << " us, "
                              << speedup.contender << ' ' << contenderSeconds * 1e6
                              << " us of CPU time per iteration)\n";
}

}  // namespace tintfolio
