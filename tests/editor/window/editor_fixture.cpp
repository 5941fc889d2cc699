#include "tests/editor/window/editor_fixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QStandardPaths>
#include <QTest>

#include "editor/widgets/color_swatch.h"
#include "editor/widgets/tone_slider.h"
#include "tests/editor/default_sizes.h"

namespace tintfolio {

EditorTest::EditorTest()
    : xdgEnvironment_({{"XDG_CONFIG_HOME", (xdgFolders_.path() / "config").string()},
                       {"XDG_DATA_HOME", (xdgFolders_.path() / "data").string()}}) {
  QStandardPaths::setTestModeEnabled(true);
  auto scripted = std::make_unique<ScriptedDesktop>();
  desktop = scripted.get();
  window = std::make_unique<MainWindow>(std::move(scripted));
  PinDefaultSizes(*window);
  window->resize(window->minimumSizeHint());
  window->show();
  window->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
  ProcessEvents();
}

EditorTest::~EditorTest() = default;

void EditorTest::ProcessEvents() { QApplication::processEvents(); }

QString EditorTest::StatusText() const { return Find<QLabel>("statusMessage")->text(); }

bool EditorTest::StatusShowsWhole() const {
  QApplication::processEvents();
  const QLabel* message = Find<QLabel>("statusMessage");
  if (!message->isVisible() || message->width() <= 0) return false;
  if (message->height() < message->heightForWidth(message->width())) return false;
  const QRect room = message->geometry();
  for (const QWidget* part :
       message->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (part != message && part->isVisible() && part->geometry().intersects(room)) return false;
  }
  return true;
}

void EditorTest::StartAnew() {
  window.reset();
  auto scripted = std::make_unique<ScriptedDesktop>();
  desktop = scripted.get();
  window = std::make_unique<MainWindow>(std::move(scripted));
  window->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  ProcessEvents();
  ProcessEvents();
}

void EditorTest::Trigger(const char* actionName) { Find<QAction>(actionName)->trigger(); }

ColorSwatch* EditorTest::ColorSwatchOf(ToneIndex tone) const {
  const char* const names[] = {"surfaceSwatch", "shadowSwatch", "shadeSwatch"};
  return Find<ColorSwatch>(names[tone]);
}

ColorSwatch* EditorTest::GreySwatchOf(ToneIndex tone) const {
  const char* const names[] = {"surfaceGreySwatch", "shadowGreySwatch", "shadeGreySwatch"};
  return Find<ColorSwatch>(names[tone]);
}

TColor EditorTest::ShownColor(ToneIndex tone) const { return ColorSwatchOf(tone)->color(); }

TColor EditorTest::ShownGrey(ToneIndex tone) const { return GreySwatchOf(tone)->color(); }

// Each value label starts a few pixels right of its slider, level with its middle.
QLabel* EditorTest::ValueLabelOf(const char* sliderName) const {
  const ToneSlider* slider = Find<ToneSlider>(sliderName);
  auto* label = qobject_cast<QLabel*>(slider->parentWidget()->childAt(
      slider->geometry().right() + 8, slider->geometry().center().y()));
  if (label == nullptr)
    throw std::runtime_error(std::string("no value label beside ") + sliderName);
  return label;
}

}  // namespace tintfolio
