/*
 * Checks that ForEachInParallel does each index once, reports progress in rising order up to the
 * full count, and brings an exception from either callback back to the caller.
 */
#include "base/parallel_for.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <vector>

namespace tintfolio {
namespace {

TEST(ForEachInParallelTest, DoesEachOnceAndCountsUpToAll) {
  for (const std::size_t count : {0u, 1u, 2u, 1000u}) {
    SCOPED_TRACE(count);
    // One counter for each index: as long as no index is handed out twice, no two threads touch
    // the same element and no lock is needed.
    std::vector<int> times(count);
    std::vector<std::size_t> told;
    ForEachInParallel(
        count, [&](std::size_t i) { ++times[i]; }, [&](std::size_t done) { told.push_back(done); });
    EXPECT_TRUE(std::all_of(times.begin(), times.end(), [](int t) { return t == 1; }));
    // Also holds for a count of 0, where a single report of 0 is expected.
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), count);
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
  }
}

TEST(ForEachInParallelTest, AFailureEndsTheLoopAndComesBack) {
  struct Case {
    const char* name;
    bool inWork;
  };
  for (const Case c : {Case{"a work fails", true}, Case{"the progress gives up", false}}) {
    SCOPED_TRACE(c.name);
    // Atomic, because the work runs on several threads at once.
    std::atomic<std::size_t> begun{0};
    try {
      ForEachInParallel(
          100000,
          [&](std::size_t i) {
            ++begun;
            if (c.inWork && i == 10) throw std::runtime_error("work 10 failed");
          },
          [&](std::size_t done) {
            if (!c.inWork && done >= 10) throw std::runtime_error("cancelled");
          });
      ADD_FAILURE() << "nothing thrown";
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), c.inWork ? "work 10 failed" : "cancelled");
    }
    // Whichever thread takes work 10 stops the loop; the progress may only be told after the
    // other thread did all.
    if (c.inWork) {
      // Fewer than all begun means that the loop stopped early instead of finishing first and
      // throwing afterwards.
      EXPECT_LT(begun.load(), 100000u);
    }
  }
}

}  // namespace
}  // namespace tintfolio
