#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/window_driver.h"

namespace tintfolio {
namespace {

// One pointer move with the button held on the strip of the given tag, as far as the screen:
// the move's PaintSlider, UpdateTones and PaintPreview, then the repaints it asked for.
void BM_StripDragStep(benchmark::State& state) {
  const std::unique_ptr<TForm1> form = ShownWindow();
  PaintBox* strip = form->strips[static_cast<std::size_t>(state.range(0))];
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
