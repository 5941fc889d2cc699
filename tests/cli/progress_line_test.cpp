#include "cli/progress_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/scoped_message_language.h"

namespace tintfolio {
namespace {

using std::chrono::milliseconds;

// A clock that stands wherever the test puts it.
class StillClock {
 public:
  ProgressLine::Clock Reader() {
    return [this] { return std::chrono::steady_clock::time_point(now_); };
  }
  void Set(milliseconds now) { now_ = now; }

 private:
  milliseconds now_{0};
};

TEST(ProgressLineTest, ShowsALongImportInOneLineAndErasesIt) {
  struct Step {
    int at;  // milliseconds since the start
    std::size_t done;
    const char* printed;
  };
  struct Case {
    const char* name;
    const char* fileName;
    std::vector<Step> steps;
    const char* atEnd;
  };
  const Case cases[] = {
      {"done within half a second", "quick.gpl", {{100, 5, ""}, {499, 10, ""}}, ""},
      {"long",
       "big.hex",
       {{400, 1, ""},
        {600, 2, "\r\x1b[Kbig.hex: finding the nearest tones, 2 / 10"},
        {650, 3, ""},
        {700, 4, "\r\x1b[Kbig.hex: finding the nearest tones, 4 / 10"},
        {720, 10, ""}},
       "\r\x1b[K"},
      {"a name that would command the terminal",
       "a\x1b]0;x\a.gpl",
       {{900, 7, "\r\x1b[Ka\\x1b]0;x\\x07.gpl: finding the nearest tones, 7 / 10"}},
       "\r\x1b[K"},
  };
  const ScopedMessageLanguage english(MessageLanguage::kEnglish);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ostringstream out;
    StillClock clock;
    {
      ProgressLine line(out, c.fileName, clock.Reader());
      for (const Step& step : c.steps) {
        SCOPED_TRACE(step.at);
        clock.Set(milliseconds(step.at));
        out.str("");
        line.Show(step.done, 10);
        EXPECT_EQ(out.str(), step.printed);
      }
      out.str("");
    }
    EXPECT_EQ(out.str(), c.atEnd);
  }
}

TEST(ProgressLineTest, SpeaksJapanese) {
  const ScopedMessageLanguage japanese(MessageLanguage::kJapanese);
  std::ostringstream out;
  StillClock clock;
  ProgressLine line(out, "big.hex", clock.Reader());
  clock.Set(milliseconds(600));
  line.Show(2, 10);
  EXPECT_EQ(out.str(), "\r\x1b[Kbig.hex: 最も近い色調を求めています 2 / 10");
}

}  // namespace
}  // namespace tintfolio
