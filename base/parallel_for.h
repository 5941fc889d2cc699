#pragma once

#include <cstddef>
#include <functional>

namespace tintfolio {

// Runs work(i) for every i below `count`, on as many threads as the processor runs at once, the
// calling thread among them. Each work(i) must touch nothing that another one touches. The calling
// thread tells `progress` how many are done after each one it finished, and once more at the end
// with `count`. Whatever a work or the progress throws ends the loop: the work already begun is
// finished, no more is begun, and the first exception is thrown again.
void ForEachInParallel(std::size_t count, const std::function<void(std::size_t i)>& work,
                       const std::function<void(std::size_t done)>& progress);

}  // namespace tintfolio
