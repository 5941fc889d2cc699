#include "bench/window_driver.h"

#include <QApplication>
#include <QMouseEvent>

#include "editor/platform/scripted_desktop.h"

namespace tintfolio {
std::unique_ptr<MainWindow> ShownWindow() {
  auto window = std::make_unique<MainWindow>(std::make_unique<ScriptedDesktop>());
  window->show();
  QApplication::processEvents();
  return window;
}

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::KeyboardModifiers modifiers) {
  const QPointF point(at);
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, point, widget->mapToGlobal(point), button, held, modifiers);
  QApplication::sendEvent(widget, &event);
}

}  // namespace tintfolio
