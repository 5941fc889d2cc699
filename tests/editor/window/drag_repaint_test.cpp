// What one pointer move of a drag repaints: each widget it changes once, and none of the boxes
// and pages that hold them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <map>
#include <vector>

#include "color/color_text.h"
#include "editor/widgets/color_swatch.h"
#include "editor/widgets/hue_saturation_wheel.h"
#include "editor/widgets/tone_slider.h"
#include "tests/editor/window/editor_fixture.h"

namespace tintfolio {
namespace {

// Counts the paint events each widget of the application receives while it exists.
class PaintCounter : public QObject {
 public:
  PaintCounter() { QApplication::instance()->installEventFilter(this); }
  ~PaintCounter() override { QApplication::instance()->removeEventFilter(this); }

  int PaintsOf(const QWidget* widget) const {
    const auto found = paints_.find(widget);
    return found == paints_.end() ? 0 : found->second;
  }
  const std::map<const QObject*, int>& paints() const { return paints_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints_[watched];
    return false;
  }

 private:
  std::map<const QObject*, int> paints_;
};

// The widget's class and place, to tell which one a failure is about.
QString Describe(const QObject* object) {
  const auto* widget = qobject_cast<const QWidget*>(object);
  const QRect at = widget ? widget->geometry() : QRect();
  return QStringLiteral("%1 at %2,%3 %4x%5")
      .arg(QString::fromLatin1(object->metaObject()->className()))
      .arg(at.x())
      .arg(at.y())
      .arg(at.width())
      .arg(at.height());
}

class DragRepaintTest : public EditorTest {
 protected:
  static void Send(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    const QPointF point(at);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, widget->mapToGlobal(point), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
  }
};

TEST_F(DragRepaintTest, AStepRepaintsEachChangedWidgetOnceAndNoBoxBeneath) {
  using Widgets = std::function<std::vector<QWidget*>()>;
  struct Case {
    const char* name;
    bool onTheWheel;
    const char* dragged;
    QPoint from;
    QPoint to;
    Widgets changed;
  };
  const Case cases[] = {
      {"luminance strip",
       false,
       "surfaceLuminanceSlider",
       {40, 5},
       {60, 5},
       [this]() -> std::vector<QWidget*> {
         return {Find<ToneSlider>("surfaceLuminanceSlider"),
                 ValueLabelOf("surfaceLuminanceSlider"),
                 GreySwatchOf(kSurface),
                 ColorSwatchOf(kSurface),
                 Find<QWidget>("tonePreview"),
                 Find<QWidget>("schemePalette")};
       }},
      {"surface hue strip",
       false,
       "surfaceHueSlider",
       {40, 5},
       {60, 5},
       [this]() -> std::vector<QWidget*> {
         return {Find<ToneSlider>("surfaceHueSlider"),
                 ValueLabelOf("surfaceHueSlider"),
                 Find<ToneSlider>("surfaceSaturationSlider"),
                 ColorSwatchOf(kSurface),
                 Find<QWidget>("tonePreview"),
                 Find<QWidget>("schemePalette")};
       }},
      {"wheel",
       true,
       "hueSaturationWheel",
       {30, 40},
       {50, 40},
       [this]() -> std::vector<QWidget*> {
         return {Find<HueSaturationWheel>("hueSaturationWheel"), ColorSwatchOf(kSurface),
                 Find<QWidget>("tonePreview"), Find<QWidget>("schemePalette")};
       }},
  };
  const std::vector<QWidget*> holders = {
      window.get(),
      Find<QWidget>("clientArea"),
      Find<QWidget>("luminanceGroup"),
      Find<QWidget>("colorGroup"),
      Find<QWidget>("previewGroup"),
      Find<QWidget>("paletteGroup"),
      Find<QWidget>("schemeGroup"),
      Find<QWidget>("slidersPage"),
      Find<QWidget>("wheelPage"),
      // The colour fields wait for the drag's end; the status bar's buttons stay as they are.
      Find<QWidget>("surfaceColorField"),
      Find<QWidget>("shadowColorField"),
      Find<QWidget>("shadeColorField"),
      Find<QWidget>("pickSurfaceButton"),
      Find<QWidget>("pickBackgroundButton"),
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.onTheWheel) Find<QToolButton>("wheelViewButton")->click();
    QWidget* dragged = Find<QWidget>(c.dragged);
    Send(dragged, QEvent::MouseButtonPress, c.from, Qt::LeftButton);
    // What the press (and a page switch before it) changed is painted, a frame later at most.
    QTest::qWait(100);

    const PaintCounter counter;
    Send(dragged, QEvent::MouseMove, c.to, Qt::LeftButton);
    // The step's repaint waits for the end of the screen frame that showed the press.
    QTRY_VERIFY_WITH_TIMEOUT(counter.PaintsOf(dragged) > 0, 1000);
    ProcessEvents();

    for (QWidget* widget : c.changed()) {
      EXPECT_EQ(counter.PaintsOf(widget), 1) << Describe(widget).toStdString();
    }
    for (const auto& [widget, paints] : counter.paints()) {
      EXPECT_LE(paints, 1) << Describe(widget).toStdString();
    }
    for (QWidget* holder : holders) {
      EXPECT_EQ(counter.PaintsOf(holder), 0) << Describe(holder).toStdString();
    }
    Send(dragged, QEvent::MouseButtonRelease, c.to, Qt::NoButton);
    ProcessEvents();
    EXPECT_EQ(Find<QLineEdit>("surfaceColorField")->text(),
              QString::fromStdString(HexColorText(ShownColor(kSurface))))
        << "the field shows the tone the drag left";
  }
}

}  // namespace
}  // namespace tintfolio
