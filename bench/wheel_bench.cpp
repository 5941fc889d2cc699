#include <benchmark/benchmark.h>

#include <QApplication>
#include <QToolButton>
#include <cmath>

#include "bench/window_driver.h"
#include "editor/widgets/hue_saturation_wheel.h"

namespace tintfolio {
namespace {

// A point on a circle about the wheel's centre, a little further round at each step.
QPoint AroundTheWheel(int step) {
  const double angle = step * 0.05;
  return {84 + static_cast<int>(60 * std::cos(angle)), 84 + static_cast<int>(60 * std::sin(angle))};
}

// One pointer move with the button held on the wheel, as far as the screen: the new point, the
// derivation, and the repaints of every widget that shows a change. The argument
// chooses the tone: 0 the surface, 1 the shadow (Shift), 2 the shade (Ctrl).
void BM_WheelDragStep(benchmark::State& state) {
  const std::unique_ptr<MainWindow> window = ShownWindow();
  window->findChild<QToolButton*>("wheelViewButton")->click();
  auto* wheel = window->findChild<HueSaturationWheel*>("hueSaturationWheel");
  QApplication::processEvents();
  const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::ShiftModifier,
                                             Qt::ControlModifier};
  const Qt::KeyboardModifiers held = modifiers[state.range(0)];
  int step = 0;
  SendMouse(wheel, QEvent::MouseButtonPress, AroundTheWheel(step), held);
  QApplication::processEvents();
  for (auto _ : state) {
    SendMouse(wheel, QEvent::MouseMove, AroundTheWheel(++step), held);
    QApplication::processEvents();
  }
  SendMouse(wheel, QEvent::MouseButtonRelease, AroundTheWheel(step), held);
}
BENCHMARK(BM_WheelDragStep)->ArgName("tone")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tintfolio
