#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>

namespace tintfolio {

// How far the colour sets of a long import have come, for a person at a terminal: nothing in the
// first half second, then one line rewritten in place at most ten times a second, and erased at
// the end, so that what is printed after it starts on a clean line.
class ProgressLine {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  ProgressLine(std::ostream& out, std::string fileName, Clock now = std::chrono::steady_clock::now);
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  void Show(std::size_t done, std::size_t total);

 private:
  std::ostream& out_;
  std::string fileName_;
  Clock now_;
  std::chrono::steady_clock::time_point started_;
  std::chrono::steady_clock::time_point shown_;
  bool visible_ = false;
};

}  // namespace tintfolio
