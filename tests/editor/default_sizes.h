#pragma once

#include <QApplication>
#include <QWidget>

#include "editor/widgets/hue_saturation_wheel.h"
#include "editor/widgets/tone_preview.h"
#include "editor/widgets/tone_slider.h"

namespace tintfolio {

// Holds the strips, the wheel and the preview at the sizes the window first gives them, which
// the tests of their wiring count pixels and columns in; the layouts that let them grow have
// tests of their own.
inline void PinDefaultSizes(QWidget& holder) {
  for (ToneSlider* strip : holder.findChildren<ToneSlider*>()) strip->setFixedSize(135, 24);
  for (HueSaturationWheel* wheel : holder.findChildren<HueSaturationWheel*>()) {
    wheel->setFixedSize(169, 169);
  }
  for (TonePreview* preview : holder.findChildren<TonePreview*>()) preview->setFixedSize(160, 160);
  QApplication::processEvents();
}

}  // namespace tintfolio
