// What one pointer move of a drag repaints: each widget it changes once, and none of the boxes
// and pages that hold them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <map>
#include <vector>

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
  static void Send(PaintBox* box, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    const QPointF point(at);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, point, box->mapToGlobal(point), button, held, Qt::NoModifier);
    QApplication::sendEvent(box, &event);
  }
};

TEST_F(DragRepaintTest, AStepRepaintsEachChangedWidgetOnceAndNoBoxBeneath) {
  using Widgets = std::function<std::vector<QWidget*>(TForm1&)>;
  struct Case {
    const char* name;
    bool onTheWheel;
    PaintBox* TForm1::*box;
    QPoint from;
    QPoint to;
    Widgets changed;
  };
  const Case cases[] = {
      {"luminance strip",
       false,
       &TForm1::pbY1,
       {40, 5},
       {60, 5},
       [](TForm1& f) -> std::vector<QWidget*> {
         return {f.pbY1, f.lY1, f.pY1, f.pC1, f.pbPreview, f.pbPalette};
       }},
      {"surface hue strip",
       false,
       &TForm1::pbH1,
       {40, 5},
       {60, 5},
       [](TForm1& f) -> std::vector<QWidget*> {
         return {f.pbH1, f.lH1, f.pbS1, f.pC1, f.pbPreview, f.pbPalette};
       }},
      {"wheel",
       true,
       &TForm1::PaintBox1,
       {30, 40},
       {50, 40},
       [](TForm1& f) -> std::vector<QWidget*> {
         return {f.PaintBox1, f.pC1, f.pbPreview, f.pbPalette};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.onTheWheel) form->sbMap->click();
    PaintBox* box = form.get()->*c.box;
    Send(box, QEvent::MouseButtonPress, c.from, Qt::LeftButton);
    ProcessEvents();

    const PaintCounter counter;
    Send(box, QEvent::MouseMove, c.to, Qt::LeftButton);
    ProcessEvents();

    for (QWidget* widget : c.changed(*form)) {
      EXPECT_EQ(counter.PaintsOf(widget), 1) << Describe(widget).toStdString();
    }
    for (const auto& [widget, paints] : counter.paints()) {
      EXPECT_LE(paints, 1) << Describe(widget).toStdString();
    }
    for (QWidget* holder :
         std::vector<QWidget*>{form->client, form->GroupBox1, form->GroupBox2, form->GroupBox3,
                               form->GroupBox5, form->Panel1, form->Panel2}) {
      EXPECT_EQ(counter.PaintsOf(holder), 0) << Describe(holder).toStdString();
    }
    Send(box, QEvent::MouseButtonRelease, c.to, Qt::NoButton);
    ProcessEvents();
  }
}

}  // namespace
}  // namespace tintfolio
