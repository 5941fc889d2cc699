#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace tintfolio {

// Mouse events sent by hand: QTest takes the point (0, 0) for the middle of the widget, and Qt 6's
// QTest::mouseMove carries no held buttons, which a drag needs.
inline void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  const QPointF local(at);
  QMouseEvent event(type, local, widget->mapToGlobal(local), button, buttons, modifiers);
  QApplication::sendEvent(widget, &event);
}

inline void PressAt(QWidget* widget, QPoint at, Qt::KeyboardModifiers modifiers = {},
                    Qt::MouseButton button = Qt::LeftButton) {
  SendMouse(widget, QEvent::MouseButtonPress, at, button, button, modifiers);
}

// A move with the left button held.
inline void DragTo(QWidget* widget, QPoint at, Qt::KeyboardModifiers modifiers = {}) {
  SendMouse(widget, QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, modifiers);
}

// A move with no button held.
inline void HoverAt(QWidget* widget, QPoint at) {
  SendMouse(widget, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, {});
}

inline void ReleaseAt(QWidget* widget, QPoint at, Qt::KeyboardModifiers modifiers = {},
                      Qt::MouseButton button = Qt::LeftButton) {
  SendMouse(widget, QEvent::MouseButtonRelease, at, button, Qt::NoButton, modifiers);
}

inline void ClickAt(QWidget* widget, QPoint at, Qt::KeyboardModifiers modifiers = {},
                    Qt::MouseButton button = Qt::LeftButton) {
  PressAt(widget, at, modifiers, button);
  ReleaseAt(widget, at, modifiers, button);
}

}  // namespace tintfolio
