#include "editor/paint_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace tintfolio {
namespace {

// A shown box whose paint handler copies a red picture, as the window's painters do.
class PaintBoxTest : public testing::Test {
 protected:
  PaintBoxTest() : box(&window) {
    window.resize(40, 30);
    box.setGeometry(0, 0, 20, 10);
    box.onPaint = [this](PaintBox& sender) {
      ++handlerRuns;
      sender.CopyImage(Filled(Qt::red));
    };
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    Settle();
  }

  static QImage Filled(Qt::GlobalColor color) {
    QImage picture(20, 10, QImage::Format_RGB888);
    picture.fill(color);
    return picture;
  }

  static void Settle() {
    for (int round = 0; round < 5; ++round) QApplication::processEvents();
  }

  QWidget window;
  PaintBox box;
  int handlerRuns = 0;
};

TEST_F(PaintBoxTest, HandlerThatCopiesDoesNotRepaintForever) {
  EXPECT_EQ(handlerRuns, 1);
  EXPECT_EQ(box.surface().pixel(5, 5), QColor(Qt::red).rgb());
}

TEST_F(PaintBoxTest, CopyFromOutsideIsShownWithoutRunningTheHandler) {
  box.CopyImage(Filled(Qt::blue));
  Settle();
  EXPECT_EQ(handlerRuns, 1);
  EXPECT_EQ(box.surface().pixel(5, 5), QColor(Qt::blue).rgb());
}

TEST_F(PaintBoxTest, ComingBackIntoViewRunsTheHandler) {
  box.hide();
  box.CopyImage(Filled(Qt::blue));
  box.show();
  Settle();
  EXPECT_EQ(handlerRuns, 2);
  EXPECT_EQ(box.surface().pixel(5, 5), QColor(Qt::red).rgb());
}

QImage FilledArgb(int width, int height, QColor color) {
  QImage picture(width, height, QImage::Format_ARGB32);
  picture.fill(color);
  return picture;
}

// Another box's handler may draw part of this one between its showing and its first paint.
TEST_F(PaintBoxTest, ACopyBeforeTheFirstPaintAfterShowingStillRunsTheHandler) {
  box.hide();
  Settle();
  box.show();
  box.CopyImage(Filled(Qt::blue));
  Settle();
  EXPECT_EQ(handlerRuns, 2);
  EXPECT_EQ(box.surface().pixel(5, 5), QColor(Qt::red).rgb());
}

TEST(PaintBoxAloneTest, CopyImageClipsAndHonoursTransparency) {
  PaintBox box(nullptr);
  box.resize(4, 4);
  box.CopyImage(FilledArgb(4, 4, Qt::blue));
  QImage marker = FilledArgb(3, 3, Qt::transparent);
  marker.setPixelColor(1, 1, Qt::green);
  box.CopyImage(marker, 2, 2);
  EXPECT_EQ(box.surface().pixelColor(2, 2), QColor(Qt::blue));
  EXPECT_EQ(box.surface().pixelColor(3, 3), QColor(Qt::green));
  EXPECT_EQ(box.surface().size(), QSize(4, 4));
}

TEST(PaintBoxAloneTest, APictureCoveringTheBoxIsShownAsCopied) {
  struct Case {
    const char* name;
    QImage::Format format;
  };
  const Case cases[] = {{"24-bit", QImage::Format_RGB888},
                        {"32-bit", QImage::Format_RGB32},
                        {"opaque with an alpha channel", QImage::Format_ARGB32}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PaintBox box(nullptr);
    box.resize(4, 3);
    QImage picture(4, 3, c.format);
    picture.fill(QColor(10, 20, 30));
    picture.setPixelColor(3, 2, QColor(200, 100, 50));
    box.CopyImage(picture);
    EXPECT_EQ(box.surface().format(), QImage::Format_RGB888);
    EXPECT_EQ(box.surface().pixelColor(0, 0), QColor(10, 20, 30));
    EXPECT_EQ(box.surface().pixelColor(3, 2), QColor(200, 100, 50));
    const QImage shown = box.grab().toImage();
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(10, 20, 30));
    EXPECT_EQ(shown.pixelColor(3, 2), QColor(200, 100, 50));
  }
}

TEST(PaintBoxAloneTest, MouseHandlersReceiveButtonModifiersAndPosition) {
  PaintBox box(nullptr, 7);
  box.resize(50, 50);
  struct Seen {
    int tag = -1;
    Qt::MouseButton button = Qt::NoButton;
    Qt::KeyboardModifiers modifiers;
    int x = 0;
    int y = 0;
  } seen;
  box.onMouseDown = [&seen](PaintBox& self, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                            int x, int y) {
    seen = {self.tag(), button, modifiers, x, y};
  };
  QTest::mousePress(&box, Qt::RightButton, Qt::ShiftModifier, QPoint(12, 34));
  EXPECT_EQ(seen.tag, 7);
  EXPECT_EQ(seen.button, Qt::RightButton);
  EXPECT_EQ(seen.modifiers, Qt::ShiftModifier);
  EXPECT_EQ(seen.x, 12);
  EXPECT_EQ(seen.y, 34);
}

}  // namespace
}  // namespace tintfolio
