#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <memory>

#include "editor/UTintfolio.h"

namespace tintfolio {
namespace {

// Cancels every dialog, answers every question with Cancel and cannot read the screen.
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

void SendMouse(PaintBox* strip, QEvent::Type type, int x) {
  const QPointF at(x, 5);
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, at, strip->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(strip, &event);
}

// One pointer move with the button held on the strip of the given tag, as far as the screen:
// the move's PaintSlider, UpdateTones and PaintPreview, then the repaints it asked for.
void BM_StripDragStep(benchmark::State& state) {
  TForm1 form(std::make_unique<IdleDesktop>());
  form.show();
  QApplication::processEvents();
  PaintBox* strip = form.strips[static_cast<std::size_t>(state.range(0))];
  int x = 4;
  SendMouse(strip, QEvent::MouseButtonPress, x);
  QApplication::processEvents();
  for (auto _ : state) {
    x = x >= 131 ? 4 : x + 1;
    SendMouse(strip, QEvent::MouseMove, x);
    QApplication::processEvents();
  }
  SendMouse(strip, QEvent::MouseButtonRelease, x);
}
BENCHMARK(BM_StripDragStep)->ArgName("tag")->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tintfolio
