#include "editor/platform/repaint_pacer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

namespace tintfolio {
namespace {

// A widget that notes, in a log it shares, each time it is painted.
class LoggedWidget : public QWidget {
 public:
  LoggedWidget(QWidget* parent, std::vector<std::string>& log) : QWidget(parent), log_(log) {}

 protected:
  void paintEvent(QPaintEvent*) override { log_.push_back("paint"); }

 private:
  std::vector<std::string>& log_;
};

// A shown window with a paced child widget, settled after its first paint.
class RepaintPacerTest : public testing::Test {
 protected:
  RepaintPacerTest() : widget(new LoggedWidget(&window, log)), pacer(window) {
    window.resize(60, 40);
    widget->setGeometry(0, 0, 30, 20);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    log.clear();
  }

  int Paints() const { return static_cast<int>(std::count(log.begin(), log.end(), "paint")); }

  std::vector<std::string> log;
  QWidget window;
  LoggedWidget* widget;
  RepaintPacer pacer;
};

// The pointer's pace stands in for a loop that asks for a repaint and lets the window have it,
// as fast as it can. However slow the machine, a paced window cannot have painted more often
// than the frames that went by; an unpaced one paints every time.
TEST_F(RepaintPacerTest, WhileOnTheWindowRepaintsAtMostOnceAFrame) {
  struct Case {
    const char* name;
    bool on;
  };
  const double frame = 1000 / window.screen()->refreshRate();
  for (const Case& c : {Case{"paced", true}, Case{"unpaced", false}}) {
    SCOPED_TRACE(c.name);
    pacer.SetOn(c.on);
    QTest::qWait(50);
    log.clear();
    QElapsedTimer clock;
    clock.start();
    int asked = 0;
    while (clock.elapsed() < 200) {
      widget->update();
      ++asked;
      QApplication::processEvents();
    }
    if (c.on) {
      EXPECT_LE(Paints(), clock.elapsed() / frame + 2);
    } else {
      EXPECT_GE(Paints(), asked - 1);
    }
  }
}

// What changes after the last repaint of a drag is not lost: it shows at the frame's end, or at
// once when the drag ends.
TEST_F(RepaintPacerTest, ARepaintThatWaitsIsDone) {
  pacer.SetOn(true);
  widget->update();
  QApplication::processEvents();
  const int before = Paints();
  widget->update();
  QTRY_VERIFY_WITH_TIMEOUT(Paints() > before, 1000);

  widget->update();
  QApplication::processEvents();
  widget->update();
  QApplication::processEvents();
  pacer.SetOn(false);
  QApplication::processEvents();
  const int afterTheDrag = Paints();
  QTest::qWait(100);
  EXPECT_EQ(Paints(), afterTheDrag) << "the drag's last change waited past its end";
}

TEST_F(RepaintPacerTest, WhileOnACompositionRunsOnceJustBeforeTheRepaint) {
  pacer.SetOn(true);
  pacer.ComposeBeforeRepaint(*widget, widget->rect(), [this] { log.push_back("first tones"); });
  pacer.ComposeBeforeRepaint(*widget, widget->rect(), [this] { log.push_back("newest tones"); });
  EXPECT_TRUE(log.empty());
  QTRY_VERIFY_WITH_TIMEOUT(Paints() > 0, 1000);
  EXPECT_EQ(log, (std::vector<std::string>{"newest tones", "paint"}));
}

TEST_F(RepaintPacerTest, WhileOffOrWhenTurnedOffACompositionRunsAtOnce) {
  pacer.ComposeBeforeRepaint(*widget, widget->rect(), [this] { log.push_back("while off"); });
  EXPECT_EQ(log, std::vector<std::string>{"while off"});

  pacer.SetOn(true);
  pacer.ComposeBeforeRepaint(*widget, widget->rect(),
                             [this] { log.push_back("at the drag's end"); });
  pacer.SetOn(false);
  EXPECT_EQ(log, (std::vector<std::string>{"while off", "at the drag's end"}));
}

}  // namespace
}  // namespace tintfolio
