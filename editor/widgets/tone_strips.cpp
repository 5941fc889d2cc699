#include "editor/widgets/tone_strips.h"

#include <QtGlobal>
#include <array>

#include "editor/pictures/strip_picture.h"

namespace tintfolio {
namespace {

constexpr std::array<ToneStrip, kToneParameterCount> kToneStrips = {{
    {"surfaceLuminanceSlider", 0, QT_TRANSLATE_NOOP("tintfolio::EditHistory", "表面の輝度の変更"),
     QT_TRANSLATE_NOOP("tintfolio::MainWindow", "表面の輝度")},
    {"surfaceHueSlider", 1, QT_TRANSLATE_NOOP("tintfolio::EditHistory", "表面の色相の変更"),
     QT_TRANSLATE_NOOP("tintfolio::MainWindow", "表面の色相")},
    {"surfaceSaturationSlider", -1, QT_TRANSLATE_NOOP("tintfolio::EditHistory", "表面の彩度の変更"),
     QT_TRANSLATE_NOOP("tintfolio::MainWindow", "表面の彩度")},
    {"shadowLuminanceSlider", 3, QT_TRANSLATE_NOOP("tintfolio::EditHistory", "影の輝度の変更"),
     QT_TRANSLATE_NOOP("tintfolio::MainWindow", "影の輝度の比")},
    {"shadowHueSlider", 2, QT_TRANSLATE_NOOP("tintfolio::EditHistory", "影の色相の変更"),
     QT_TRANSLATE_NOOP("tintfolio::MainWindow", "影の色相差")},
    {"shadowSaturationSlider", 2, QT_TRANSLATE_NOOP("tintfolio::EditHistory", "影の彩度の変更"),
     QT_TRANSLATE_NOOP("tintfolio::MainWindow", "影の彩度差")},
    {"shadeLuminanceSlider", 3, QT_TRANSLATE_NOOP("tintfolio::EditHistory", "陰の輝度の変更"),
     QT_TRANSLATE_NOOP("tintfolio::MainWindow", "陰の輝度の比")},
    {"shadeHueSlider", 2, QT_TRANSLATE_NOOP("tintfolio::EditHistory", "陰の色相の変更"),
     QT_TRANSLATE_NOOP("tintfolio::MainWindow", "陰の色相差")},
    {"shadeSaturationSlider", 2, QT_TRANSLATE_NOOP("tintfolio::EditHistory", "陰の彩度の変更"),
     QT_TRANSLATE_NOOP("tintfolio::MainWindow", "陰の彩度差")},
}};

}  // namespace

const ToneStrip& ToneStripOf(ToneParameter parameter) {
  return kToneStrips[static_cast<std::size_t>(parameter)];
}

BarDrawing StripBarOf(ToneParameter parameter) {
  const int bar = ToneStripOf(parameter).bar;
  return bar < 0 ? SaturationBar(0) : FixedBar(bar);
}

}  // namespace tintfolio
