#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

namespace tintfolio {

// Lets the shown widgets handle pending events, paints included.
inline void Settle() {
  for (int round = 0; round < 5; ++round) QApplication::processEvents();
}

// Counts the paint events a widget receives while the counter lives, and what they painted.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int paints = 0;
  QRegion painted;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    ++paints;
    painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

}  // namespace tintfolio
