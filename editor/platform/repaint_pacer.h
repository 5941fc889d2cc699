#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <utility>
#include <vector>

class QRect;
class QWidget;

namespace tintfolio {

// A drag moves the pointer more often than the screen shows a frame, and each move would compose
// and repaint the window. While on, the pacer lets the window repaint once a frame: a repaint
// asked for within a frame of the last one waits for that frame's end, with whatever else
// changed meanwhile. Pictures too dear to compose on every move compose just before the repaint
// that shows them.
class RepaintPacer : public QObject {
 public:
  explicit RepaintPacer(QWidget& window);

  // Turning the pacer off composes and repaints at once what waits.
  void SetOn(bool on);

  // Runs `compose` just before the window's next repaint, and repaints `area` of `widget` then:
  // `compose` should show the newest state, for it runs once however often `widget` asked since
  // the last repaint. While the pacer is off it runs at once.
  void ComposeBeforeRepaint(QWidget& widget, const QRect& area, std::function<void()> compose);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int FrameMilliseconds() const;
  void ComposeWaiting();
  void RepaintWaiting();

  QWidget& window_;
  bool on_ = false;
  bool repaintWaits_ = false;
  std::vector<std::pair<QPointer<QWidget>, std::function<void()>>> compositions_;
  QElapsedTimer sinceRepaint_;
  QTimer frameEnd_;
};

}  // namespace tintfolio
