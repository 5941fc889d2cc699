#include "editor/widgets/screen_pick_button.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace tintfolio {
namespace {

// Under Wayland a program can neither grab the pointer outside its windows nor read the screen.
bool CanHoldThePointer() {
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

ScreenPickButton::ScreenPickButton(QWidget* parent) : QToolButton(parent) {
  connect(this, &QToolButton::clicked, this, [this] {
    if (CanHoldThePointer()) return StartPicking();
    Q_EMIT pickRequested();
  });
}

void ScreenPickButton::StartPicking() {
  picking_ = true;
  grabMouse(Qt::CrossCursor);
  grabKeyboard();
}

void ScreenPickButton::StopPicking() {
  picking_ = false;
  releaseKeyboard();
  releaseMouse();
}

void ScreenPickButton::mousePressEvent(QMouseEvent* event) {
  if (!picking_) return QToolButton::mousePressEvent(event);
  StopPicking();
  swallowRelease_ = true;
  event->accept();
  Q_EMIT pickRequested();
}

void ScreenPickButton::mouseReleaseEvent(QMouseEvent* event) {
  if (!swallowRelease_) return QToolButton::mouseReleaseEvent(event);
  swallowRelease_ = false;
  event->accept();
}

// While the button holds the keyboard, every key comes here first, shortcuts included; each one
// belongs to the pick: no shortcut starts another command, and only Escape does anything.
bool ScreenPickButton::event(QEvent* event) {
  if (picking_ && event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  return QToolButton::event(event);
}

void ScreenPickButton::keyPressEvent(QKeyEvent* event) {
  if (!picking_) return QToolButton::keyPressEvent(event);
  if (event->key() == Qt::Key_Escape) StopPicking();
  event->accept();
}

}  // namespace tintfolio
