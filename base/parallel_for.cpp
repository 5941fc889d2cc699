#include "base/parallel_for.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace tintfolio {
namespace {

class ParallelLoop {
 public:
  ParallelLoop(std::size_t count, const std::function<void(std::size_t)>& work)
      : count_(count), work_(work) {}

  // Takes the next index until none is left or the loop was stopped; tells `finished` after each.
  void Run(const std::function<void()>& finished) {
    try {
      for (std::size_t i = next_++; i < count_ && !stopped_; i = next_++) {
        work_(i);
        ++done_;
        finished();
      }
    } catch (...) {
      Stop(std::current_exception());
    }
  }

  std::size_t Done() const { return done_; }

  void RethrowFirstFailure() const {
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  void Stop(std::exception_ptr failure) {
    const std::lock_guard lock(failureMutex_);
    if (!failure_) failure_ = failure;
    stopped_ = true;
  }

  const std::size_t count_;
  const std::function<void(std::size_t)>& work_;
  std::atomic<std::size_t> next_{0};
  std::atomic<std::size_t> done_{0};
  std::atomic<bool> stopped_{false};
  std::mutex failureMutex_;
  std::exception_ptr failure_;
};

}  // namespace

void ForEachInParallel(std::size_t count, const std::function<void(std::size_t i)>& work,
                       const std::function<void(std::size_t done)>& progress) {
  ParallelLoop loop(count, work);
  const std::size_t threads = std::max(std::thread::hardware_concurrency(), 1u);
  {
    std::vector<std::jthread> helpers;
    for (std::size_t t = 1; t < std::min(threads, count); ++t) {
      helpers.emplace_back([&loop] { loop.Run([] {}); });
    }
    loop.Run([&] {
      if (progress) progress(loop.Done());
    });
  }
  loop.RethrowFirstFailure();
  if (progress) progress(count);
}

}  // namespace tintfolio
