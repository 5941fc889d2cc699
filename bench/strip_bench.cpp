#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/window_driver.h"
#include "editor/widgets/tone_slider.h"
#include "editor/widgets/tone_strips.h"

namespace tintfolio {
namespace {

// One pointer move with the button held on the strip of the parameter given as the tag, as far as
// the screen: the new value, the derivation, and the repaints of every widget that shows a change.
void BM_StripDragStep(benchmark::State& state) {
  const std::unique_ptr<MainWindow> window = ShownWindow();
  auto* strip = window->findChild<ToneSlider*>(
      ToneStripOf(static_cast<ToneParameter>(state.range(0))).objectName);
  int x = 4;
  SendMouse(strip, QEvent::MouseButtonPress, {x, 5});
  QApplication::processEvents();
  for (auto _ : state) {
    x = x >= 131 ? 4 : x + 1;
    SendMouse(strip, QEvent::MouseMove, {x, 5});
    QApplication::processEvents();
  }
  SendMouse(strip, QEvent::MouseButtonRelease, {x, 5});
}
BENCHMARK(BM_StripDragStep)->ArgName("tag")->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tintfolio
