#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace tintfolio {

// Lets the shown widgets handle pending events, paints included.
inline void Settle() {
  for (int round = 0; round < 5; ++round) QApplication::processEvents();
}

// Counts the paint events a widget receives while the counter lives.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

}  // namespace tintfolio
