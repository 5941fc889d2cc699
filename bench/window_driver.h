#pragma once

#include <QEvent>
#include <QPoint>
#include <memory>

#include "editor/main_window.h"

namespace tintfolio {

// A shown editor window whose desktop cancels every dialog and cannot read the screen.
std::unique_ptr<MainWindow> ShownWindow();

// A mouse event with the left button, held during moves, delivered straight to `widget`.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::KeyboardModifiers modifiers = {});

}  // namespace tintfolio
