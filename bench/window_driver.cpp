#include "bench/window_driver.h"

#include <QApplication>
#include <QMouseEvent>

namespace tintfolio {
namespace {

class IdleDesktop : public Desktop {
 public:
  std::optional<ChosenPath> AskOpenFileName(QWidget*, const QString&, const QStringList&) override {
    return std::nullopt;
  }
  std::optional<ChosenPath> AskSaveFileName(QWidget*, const QString&, const QStringList&) override {
    return std::nullopt;
  }
  Answer AskYesNoCancel(QWidget*, const QString&, const QString&) override {
    return Answer::kCancel;
  }
  void ShowError(QWidget*, const QString&) override {}
  std::optional<TColor> ReadScreenPixel() override { return std::nullopt; }
};

}  // namespace

std::unique_ptr<TForm1> ShownWindow() {
  auto form = std::make_unique<TForm1>(std::make_unique<IdleDesktop>());
  form->show();
  QApplication::processEvents();
  return form;
}

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::KeyboardModifiers modifiers) {
  const QPointF point(at);
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, point, widget->mapToGlobal(point), button, held, modifiers);
  QApplication::sendEvent(widget, &event);
}

}  // namespace tintfolio
