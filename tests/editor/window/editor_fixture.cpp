#include "tests/editor/window/editor_fixture.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include "editor/widgets/color_swatch.h"
#include "editor/widgets/tone_slider.h"

namespace tintfolio {
namespace {

// The middle of each tone's swatch in its group box: surface, shadow, shade.
constexpr QPoint kGreySwatchCentres[] = {{30, 75}, {30, 99}, {30, 123}};
constexpr QPoint kColorSwatchCentres[] = {{29, 63}, {29, 122}, {29, 171}};

ColorSwatch* SwatchAt(const QGroupBox& group, QPoint at) {
  auto* swatch = qobject_cast<ColorSwatch*>(group.childAt(at));
  if (swatch == nullptr)
    throw std::runtime_error("no swatch in " + group.objectName().toStdString());
  return swatch;
}

}  // namespace

EditorTest::EditorTest() {
  auto scripted = std::make_unique<ScriptedDesktop>();
  desktop = scripted.get();
  window = std::make_unique<MainWindow>(std::move(scripted));
  window->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  ProcessEvents();
}

EditorTest::~EditorTest() = default;

void EditorTest::ProcessEvents() { QApplication::processEvents(); }

void EditorTest::Trigger(const char* actionName) { Find<QAction>(actionName)->trigger(); }

ColorSwatch* EditorTest::ColorSwatchOf(ToneIndex tone) const {
  return SwatchAt(*Find<QGroupBox>("colorGroup"), kColorSwatchCentres[tone]);
}

ColorSwatch* EditorTest::GreySwatchOf(ToneIndex tone) const {
  return SwatchAt(*Find<QGroupBox>("luminanceGroup"), kGreySwatchCentres[tone]);
}

TColor EditorTest::ShownColor(ToneIndex tone) const { return ColorSwatchOf(tone)->color(); }

TColor EditorTest::ShownGrey(ToneIndex tone) const { return GreySwatchOf(tone)->color(); }

// Each value label starts a few pixels right of its slider, a little higher.
QLabel* EditorTest::ValueLabelOf(const char* sliderName) const {
  const ToneSlider* slider = Find<ToneSlider>(sliderName);
  auto* label = qobject_cast<QLabel*>(
      slider->parentWidget()->childAt(slider->geometry().right() + 8, slider->y() + 4));
  if (label == nullptr)
    throw std::runtime_error(std::string("no value label beside ") + sliderName);
  return label;
}

}  // namespace tintfolio
