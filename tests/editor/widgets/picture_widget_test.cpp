#include "editor/widgets/picture_widget.h"

#include <gtest/gtest.h>

#include <QTest>

#include "tests/editor/widgets/paint_events.h"

namespace tintfolio {
namespace {

// A picture widget that shows whatever it is handed, as its subclasses show what they compose.
class HandedPictureWidget : public PictureWidget {
 public:
  using PictureWidget::PictureWidget;
  using PictureWidget::ShowPicture;
};

QImage Filled(QSize size, QColor color, QImage::Format format = QImage::Format_RGB888) {
  QImage picture(size, format);
  picture.fill(color);
  return picture;
}

QImage Shown(QWidget& widget) { return widget.grab().toImage(); }

// A shown widget, 20 x 10 in a larger window, showing a red picture.
class PictureWidgetTest : public testing::Test {
 protected:
  PictureWidgetTest() : widget(new HandedPictureWidget(&window)), counter(widget) {
    window.resize(40, 30);
    widget->setGeometry(0, 0, 20, 10);
    widget->ShowPicture(Filled({20, 10}, Qt::red));
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    Settle();
  }

  QWidget window;
  HandedPictureWidget* widget;
  PaintCounter counter;
};

TEST_F(PictureWidgetTest, ShowingAPictureDoesNotRepaintForever) {
  EXPECT_EQ(counter.paints, 1);
  Settle();
  EXPECT_EQ(counter.paints, 1);
  EXPECT_EQ(widget->picture().pixelColor(5, 5), QColor(Qt::red));
}

TEST_F(PictureWidgetTest, ANewPictureIsPaintedOnce) {
  widget->ShowPicture(Filled({20, 10}, Qt::blue));
  Settle();
  EXPECT_EQ(counter.paints, 2);
  EXPECT_EQ(widget->picture().pixelColor(5, 5), QColor(Qt::blue));
  EXPECT_EQ(Shown(*widget).pixelColor(5, 5), QColor(Qt::blue));
}

TEST_F(PictureWidgetTest, APictureEqualToTheShownOneAsksForNoRepaint) {
  struct Case {
    const char* name;
    QImage picture;
  };
  QImage larger = Filled({30, 20}, Qt::red);
  larger.setPixelColor(25, 15, Qt::blue);
  const Case cases[] = {
      {"the same picture", Filled({20, 10}, Qt::red)},
      {"the same pixels in 32 bits", Filled({20, 10}, Qt::red, QImage::Format_RGB32)},
      {"a larger picture that differs only beyond the widget", larger},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    widget->ShowPicture(c.picture);
    Settle();
    EXPECT_EQ(counter.paints, 1);
  }
}

// A picture laid where the one before lay, on the same colour, repaints its own rectangle only;
// one laid elsewhere or on another colour repaints the widget, and the old place takes the colour.
TEST_F(PictureWidgetTest, APictureInThePlaceOfTheOneBeforeRepaintsOnlyItself) {
  widget->ShowPicture(Filled({6, 4}, Qt::red), {5, 3}, Qt::green);
  Settle();
  struct Case {
    const char* name;
    QPoint at;
    QColor around;
    QRegion painted;
    QPoint oldPlace;
    QColor oldPlaceShows;
  };
  const Case cases[] = {
      {"the same place", {5, 3}, Qt::green, QRect(5, 3, 6, 4), {6, 4}, Qt::blue},
      {"another place", {12, 3}, Qt::green, QRect(0, 0, 20, 10), {6, 4}, Qt::green},
      {"another colour round it", {12, 3}, Qt::yellow, QRect(0, 0, 20, 10), {1, 1}, Qt::yellow},
  };
  QColor color = Qt::red;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    color = color == Qt::red ? Qt::blue : Qt::red;
    counter.painted = {};
    widget->ShowPicture(Filled({6, 4}, color), c.at, c.around);
    Settle();
    EXPECT_EQ(counter.painted, c.painted);
    EXPECT_EQ(widget->picture().pixelColor(c.at + QPoint(5, 3)), color);
    EXPECT_EQ(widget->picture().pixelColor(c.oldPlace), c.oldPlaceShows);
    EXPECT_EQ(Shown(*widget).convertToFormat(QImage::Format_RGB32), widget->picture());
  }
}

TEST_F(PictureWidgetTest, ComingBackIntoViewShowsThePictureHandedOverWhileHidden) {
  widget->hide();
  Settle();
  widget->ShowPicture(Filled({20, 10}, Qt::blue));
  const int paintsWhileHidden = counter.paints;
  widget->show();
  Settle();
  EXPECT_GT(counter.paints, paintsWhileHidden);
  EXPECT_EQ(widget->picture().pixelColor(5, 5), QColor(Qt::blue));
  EXPECT_EQ(Shown(*widget).pixelColor(5, 5), QColor(Qt::blue));
}

// A picture may arrive between the showing and the first paint, as when a model change follows a
// page switch; the paint that follows shows it.
TEST_F(PictureWidgetTest, APictureHandedOverBeforeTheFirstPaintAfterShowingIsShown) {
  widget->hide();
  Settle();
  widget->show();
  widget->ShowPicture(Filled({20, 10}, Qt::blue));
  const int paintsBefore = counter.paints;
  Settle();
  EXPECT_GT(counter.paints, paintsBefore);
  EXPECT_EQ(Shown(*widget).pixelColor(5, 5), QColor(Qt::blue));
}

TEST_F(PictureWidgetTest, UncoveringTheWidgetPaintsItAgain) {
  QWidget cover(&window);
  cover.setGeometry(0, 0, 40, 30);
  cover.setAutoFillBackground(true);
  cover.show();
  Settle();
  const int paintsWhileCovered = counter.paints;
  cover.hide();
  Settle();
  EXPECT_GT(counter.paints, paintsWhileCovered);
}

TEST(PictureWidgetAloneTest, IsBlackUntilTheFirstPicture) {
  QWidget window;
  window.resize(40, 30);
  auto* widget = new HandedPictureWidget(&window);
  widget->setGeometry(0, 0, 4, 3);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  Settle();
  EXPECT_EQ(widget->picture(), Filled({4, 3}, Qt::black, QImage::Format_RGB32));
  const QImage shown = Shown(*widget);
  EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::black));
  EXPECT_EQ(shown.pixelColor(3, 2), QColor(Qt::black));
}

// Whatever its format, a picture is kept in the window's 32-bit pixels.
TEST(PictureWidgetAloneTest, APictureCoveringTheWidgetIsShownAsHandedOver) {
  struct Case {
    const char* name;
    QImage::Format format;
  };
  const Case cases[] = {{"24-bit", QImage::Format_RGB888},
                        {"32-bit", QImage::Format_RGB32},
                        {"opaque with an alpha channel", QImage::Format_ARGB32}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HandedPictureWidget widget(nullptr);
    widget.resize(4, 3);
    QImage picture = Filled({4, 3}, QColor(10, 20, 30), c.format);
    picture.setPixelColor(3, 2, QColor(200, 100, 50));
    widget.ShowPicture(picture);
    EXPECT_EQ(widget.picture().format(), QImage::Format_RGB32);
    EXPECT_EQ(widget.picture().pixelColor(0, 0), QColor(10, 20, 30));
    EXPECT_EQ(widget.picture().pixelColor(3, 2), QColor(200, 100, 50));
    const QImage shown = Shown(widget);
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(10, 20, 30));
    EXPECT_EQ(shown.pixelColor(3, 2), QColor(200, 100, 50));
  }
}

// What the picture leaves uncovered, or covers with transparent pixels, shows black; what lies
// beyond the widget is cut off.
TEST(PictureWidgetAloneTest, APictureIsClippedToTheWidgetAndLaidOverBlack) {
  HandedPictureWidget widget(nullptr);
  widget.resize(4, 4);
  QImage marker = Filled({3, 3}, Qt::transparent, QImage::Format_ARGB32);
  marker.setPixelColor(1, 1, Qt::green);
  widget.ShowPicture(marker);
  EXPECT_EQ(widget.picture().size(), QSize(4, 4));
  EXPECT_EQ(widget.picture().pixelColor(0, 0), QColor(Qt::black));
  EXPECT_EQ(widget.picture().pixelColor(1, 1), QColor(Qt::green));
  EXPECT_EQ(widget.picture().pixelColor(3, 3), QColor(Qt::black));

  QImage large = Filled({6, 6}, Qt::blue);
  large.setPixelColor(3, 3, Qt::green);
  widget.ShowPicture(large);
  EXPECT_EQ(widget.picture().size(), QSize(4, 4));
  EXPECT_EQ(widget.picture().pixelColor(3, 3), QColor(Qt::green));
  EXPECT_EQ(widget.picture().pixelColor(3, 0), QColor(Qt::blue));
}

TEST(PictureWidgetAloneTest, AResizedWidgetKeepsItsPictureAndIsBlackBeyondIt) {
  QWidget window;
  window.resize(40, 30);
  auto* widget = new HandedPictureWidget(&window);
  widget->setGeometry(0, 0, 4, 3);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  widget->ShowPicture(Filled({4, 3}, Qt::red));
  widget->resize(6, 5);
  Settle();
  EXPECT_EQ(widget->picture().size(), QSize(6, 5));
  EXPECT_EQ(widget->picture().pixelColor(3, 2), QColor(Qt::red));
  EXPECT_EQ(widget->picture().pixelColor(5, 4), QColor(Qt::black));
  EXPECT_EQ(Shown(*widget).pixelColor(3, 2), QColor(Qt::red));
}

}  // namespace
}  // namespace tintfolio
