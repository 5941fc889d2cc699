#include "cli/progress_line.h"

#include "base/message_language.h"
#include "cli/terminal_text.h"

namespace tintfolio {
namespace {

constexpr std::chrono::milliseconds kQuietStart{500};
constexpr std::chrono::milliseconds kBetweenUpdates{100};
// Back to the start of the line, and the rest of it erased.
constexpr const char* kClearLine = "\r\x1b[K";

}  // namespace

ProgressLine::ProgressLine(std::ostream& out, std::string fileName, Clock now)
    : out_(out), fileName_(EscapeControls(fileName)), now_(std::move(now)), started_(now_()) {}

ProgressLine::~ProgressLine() {
  if (visible_) out_ << kClearLine << std::flush;
}

void ProgressLine::Show(std::size_t done, std::size_t total) {
  const auto now = now_();
  if (now - started_ < kQuietStart || (visible_ && now - shown_ < kBetweenUpdates)) return;
  const std::string count = std::to_string(done) + " / " + std::to_string(total);
  out_ << kClearLine
       << Localized(fileName_ + ": 最も近い色調を求めています " + count,
                    fileName_ + ": finding the nearest tones, " + count)
       << std::flush;
  visible_ = true;
  shown_ = now;
}

}  // namespace tintfolio
