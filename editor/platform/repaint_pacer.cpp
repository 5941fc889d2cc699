#include "editor/platform/repaint_pacer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace tintfolio {
namespace {

constexpr double kUsualFramesPerSecond = 60;

}  // namespace

RepaintPacer::RepaintPacer(QWidget& window) : QObject(&window), window_(window) {
  frameEnd_.setSingleShot(true);
  frameEnd_.setTimerType(Qt::PreciseTimer);
  connect(&frameEnd_, &QTimer::timeout, this, &RepaintPacer::RepaintWaiting);
  window_.installEventFilter(this);
}

void RepaintPacer::SetOn(bool on) {
  on_ = on;
  if (on_) return;
  frameEnd_.stop();
  ComposeWaiting();
  RepaintWaiting();
}

void RepaintPacer::ComposeBeforeRepaint(QWidget& widget, const QRect& area,
                                        std::function<void()> compose) {
  if (!on_) return compose();
  const auto same =
      std::find_if(compositions_.begin(), compositions_.end(),
                   [&widget](const auto& waiting) { return waiting.first == &widget; });
  if (same == compositions_.end()) {
    compositions_.emplace_back(&widget, std::move(compose));
  } else {
    same->second = std::move(compose);
  }
  widget.update(area);
}

// A screen that does not tell its rate is taken to show the usual 60 frames a second.
int RepaintPacer::FrameMilliseconds() const {
  const QScreen* screen = window_.screen();
  const double rate = screen != nullptr && screen->refreshRate() > 1 ? screen->refreshRate()
                                                                     : kUsualFramesPerSecond;
  return static_cast<int>(std::floor(1000 / rate));
}

// Qt asks a window to repaint what changed with one update request, sent when the first change
// comes; holding the request back holds back the repaint, and every change until it is sent
// joins it. What composes before the repaint marks itself changed in time to join it too.
bool RepaintPacer::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_ || event->type() != QEvent::UpdateRequest) return false;
  const int frame = FrameMilliseconds();
  if (on_ && sinceRepaint_.isValid() && sinceRepaint_.elapsed() < frame) {
    repaintWaits_ = true;
    if (!frameEnd_.isActive()) {
      frameEnd_.start(frame - static_cast<int>(sinceRepaint_.elapsed()));
    }
    return true;
  }
  repaintWaits_ = false;
  sinceRepaint_.restart();
  ComposeWaiting();
  return false;
}

void RepaintPacer::ComposeWaiting() {
  for (const auto& [widget, compose] : std::exchange(compositions_, {})) {
    if (widget) compose();
  }
}

void RepaintPacer::RepaintWaiting() {
  if (!repaintWaits_) return;
  sinceRepaint_.invalidate();
  QEvent request(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(&window_, &request);
}

}  // namespace tintfolio
