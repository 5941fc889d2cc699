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

// The library hands over the default reporter for the caller to own, as it does itself when it is
// given none.
SpeedupReporter::SpeedupReporter(std::string baseline, std::string contender)
    : display_(benchmark::CreateDefaultDisplayReporter()),
      baseline_(std::move(baseline)),
      contender_(std::move(contender)) {}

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
  Timing& timing = timings_[run.run_name.function_name];
  if (timing.isMedian && !isMedian) return;
  timing = {CpuSecondsPerIteration(run), isMedian};
}

void SpeedupReporter::Finalize() {
  display_->Finalize();
  // Other formats are read by programs, which a line of prose would confuse.
  if (dynamic_cast<const benchmark::ConsoleReporter*>(display_.get()) != nullptr) PrintSpeedup();
}

void SpeedupReporter::PrintSpeedup() const {
  const auto baseline = timings_.find(baseline_);
  const auto contender = timings_.find(contender_);
  if (baseline == timings_.end() || contender == timings_.end()) return;

  const double baselineSeconds = baseline->second.seconds;
  const double contenderSeconds = contender->second.seconds;
  display_->GetOutputStream() << std::fixed << std::setprecision(2)
                              << "\nspeedup: " << baselineSeconds / contenderSeconds << "× ("
                              << baseline_ << ' ' << baselineSeconds * 1e6 << " us, " << contender_
                              << ' ' << contenderSeconds * 1e6
                              << " us of CPU time per iteration)\n";
}

}  // namespace tintfolio
