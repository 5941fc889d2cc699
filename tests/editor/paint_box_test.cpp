#include "editor/paint_box.h"

#include <gtest/gtest.h>

#include <QApplication>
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

  static QImage Filled(Qt::GlobalColor colour) {
    QImage picture(20, 10, QImage::Format_RGB888);
    picture.fill(colour);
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

}  // namespace
}  // namespace tintfolio
