#include "editor/widgets/reference_picture_view.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "tests/editor/widgets/mouse_events.h"
#include "tests/editor/widgets/paint_events.h"

namespace tintfolio {
namespace {

// 400 × 100: red on the left half, blue on the right, one green pixel at (300, 50).
QImage TwoHalves() {
  QImage picture(400, 100, QImage::Format_RGB32);
  picture.fill(Qt::red);
  QPainter(&picture).fillRect(200, 0, 200, 100, Qt::blue);
  picture.setPixelColor(300, 50, Qt::green);
  return picture;
}

void Wheel(QWidget* widget, QPointF at, int angle) {
  QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &event);
}

void ExpectNear(QPointF actual, QPointF expected) {
  EXPECT_NEAR(actual.x(), expected.x(), 1e-9) << "x";
  EXPECT_NEAR(actual.y(), expected.y(), 1e-9) << "y";
}

// A 200 × 100 view showing TwoHalves, which fits at half its size.
class ReferencePictureViewTest : public testing::Test {
 protected:
  ReferencePictureViewTest() : view(new ReferencePictureView(&window)) {
    window.resize(300, 200);
    view->setGeometry(0, 0, 200, 100);
    view->SetPicture(TwoHalves());
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    Settle();
  }

  QColor ShownAt(QPoint at) const { return view->grab().toImage().pixelColor(at); }

  QWidget window;
  ReferencePictureView* view;
};

TEST_F(ReferencePictureViewTest, ThePictureIsFittedAndCentredAtFirst) {
  EXPECT_DOUBLE_EQ(view->viewState().zoom, 0.5);
  EXPECT_TRUE(view->viewState().fitted);
  ExpectNear(view->PictureToView({0, 0}), {0, 25});
  ExpectNear(view->PictureToView({400, 100}), {200, 75});
  EXPECT_EQ(ShownAt({10, 50}), QColor(Qt::red));
  EXPECT_EQ(ShownAt({190, 50}), QColor(Qt::blue));
  EXPECT_NE(ShownAt({100, 10}), QColor(Qt::red));  // the band above the picture
  EXPECT_NE(ShownAt({100, 10}), QColor(Qt::blue));
}

TEST_F(ReferencePictureViewTest, AFittedViewFollowsTheWidgetsSizeAndAZoomedOneDoesNot) {
  view->resize(400, 100);
  EXPECT_DOUBLE_EQ(view->viewState().zoom, 1.0);
  Wheel(view, {200, 50}, 120);
  const PictureViewState zoomed = view->viewState();
  view->resize(200, 100);
  EXPECT_EQ(view->viewState(), zoomed);
}

TEST_F(ReferencePictureViewTest, TheWheelZoomsAboutTheCursor) {
  struct Case {
    const char* name;
    QPointF at;
    int angle;
    double zoom;
  };
  const Case cases[] = {{"one notch in", {50, 40}, 120, 0.625},
                        {"two notches in", {150, 70}, 240, 0.78125},
                        {"one notch out", {30, 30}, -120, 0.4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view->FitToView();
    const QPointF under = view->ViewToPicture(c.at);
    Wheel(view, c.at, c.angle);
    EXPECT_DOUBLE_EQ(view->viewState().zoom, c.zoom);
    EXPECT_FALSE(view->viewState().fitted);
    ExpectNear(view->PictureToView(under), c.at);
  }
}

TEST_F(ReferencePictureViewTest, ZoomStaysWithinItsBounds) {
  for (int notch = 0; notch < 100; ++notch) Wheel(view, {100, 50}, 120);
  EXPECT_DOUBLE_EQ(view->viewState().zoom, 64.0);
  for (int notch = 0; notch < 100; ++notch) Wheel(view, {100, 50}, -120);
  EXPECT_DOUBLE_EQ(view->viewState().zoom, 0.125);
}

TEST_F(ReferencePictureViewTest, TheMiddleButtonAndSpaceWithTheLeftButtonPan) {
  QSignalSpy clicks(view, &ReferencePictureView::pixelClicked);
  struct Case {
    const char* name;
    Qt::MouseButton button;
    bool space;
  };
  const Case cases[] = {{"middle button", Qt::MiddleButton, false},
                        {"Space and left button", Qt::LeftButton, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view->FitToView();
    const QPointF corner = view->PictureToView({0, 0});
    if (c.space) QTest::keyPress(view, Qt::Key_Space);
    PressAt(view, {100, 50}, {}, c.button);
    SendMouse(view, QEvent::MouseMove, {120, 45}, Qt::NoButton, c.button, {});
    SendMouse(view, QEvent::MouseMove, {130, 40}, Qt::NoButton, c.button, {});
    ReleaseAt(view, {130, 40}, {}, c.button);
    if (c.space) QTest::keyRelease(view, Qt::Key_Space);
    ExpectNear(view->PictureToView({0, 0}), corner + QPointF(30, -10));
    EXPECT_DOUBLE_EQ(view->viewState().zoom, 0.5);
    EXPECT_FALSE(view->viewState().fitted);
  }
  EXPECT_EQ(clicks.count(), 0);
}

TEST_F(ReferencePictureViewTest, ALeftClickTellsThePixelAndTheKeysHeld) {
  QSignalSpy clicks(view, &ReferencePictureView::pixelClicked);
  ClickAt(view, {151, 51}, Qt::ShiftModifier);
  ClickAt(view, {100, 10});  // above the picture
  ASSERT_EQ(clicks.count(), 1);
  EXPECT_EQ(clicks[0][0].value<QPoint>(), QPoint(302, 52));
  EXPECT_EQ(clicks[0][1].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
}

TEST_F(ReferencePictureViewTest, HoveringTellsThePixelUnderTheCursor) {
  QSignalSpy hovers(view, &ReferencePictureView::pixelHovered);
  HoverAt(view, {10, 30});
  HoverAt(view, {10, 10});
  ASSERT_EQ(hovers.count(), 2);
  EXPECT_EQ(hovers[0][0].value<std::optional<QPoint>>(), QPoint(20, 10));
  EXPECT_EQ(hovers[1][0].value<std::optional<QPoint>>(), std::nullopt);
}

TEST_F(ReferencePictureViewTest, PlusMinusAndZeroZoomAboutTheMiddleAndFit) {
  struct Case {
    const char* name;
    Qt::Key key;
    double zoom;
  };
  const Case cases[] = {{"+", Qt::Key_Plus, 0.75},
                        {"+ again", Qt::Key_Plus, 1.125},
                        {"−", Qt::Key_Minus, 0.75},
                        {"0", Qt::Key_0, 0.5}};
  view->setFocus();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTest::keyClick(view, c.key);
    EXPECT_DOUBLE_EQ(view->viewState().zoom, c.zoom);
    ExpectNear(view->ViewToPicture({100, 50}), {200, 50});
  }
  EXPECT_TRUE(view->viewState().fitted);
}

TEST_F(ReferencePictureViewTest, AZoomedInViewShowsThePicturesPixelsLarge) {
  Wheel(view, view->PictureToView({300.5, 50.5}), 120 * 20);  // the green pixel
  Settle();
  const QPoint green = view->PictureToView({300.5, 50.5}).toPoint();
  EXPECT_EQ(ShownAt(green), QColor(Qt::green));
  EXPECT_EQ(ShownAt(view->PictureToView({299.5, 50.5}).toPoint()), QColor(Qt::blue));
}

TEST_F(ReferencePictureViewTest, ARestoredViewKeepsItsZoomAndCentre) {
  view->SetViewState({4.0, {300, 50}, false});
  EXPECT_EQ(view->viewState(), (PictureViewState{4.0, {300, 50}, false}));
  view->SetViewState({0.1, {1, 2}, true});
  EXPECT_EQ(view->viewState(), (PictureViewState{0.5, {200, 50}, true}));
}

}  // namespace
}  // namespace tintfolio
