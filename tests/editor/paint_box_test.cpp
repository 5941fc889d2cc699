#include "editor/paint_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace tintfolio {
namespace {

QImage Filled(int width, int height, QColor colour) {
  QImage picture(width, height, QImage::Format_ARGB32);
  picture.fill(colour);
  return picture;
}

TEST(PaintBoxTest, CopyingFromThePaintHandlerDoesNotAskForAnotherPaint) {
  PaintBox box(nullptr);
  box.resize(20, 10);
  int paints = 0;
  box.onPaint = [&paints](PaintBox& self) {
    ++paints;
    self.CopyImage(Filled(20, 10, Qt::red));
  };
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  QTest::qWait(50);
  const int settled = paints;
  QTest::qWait(200);
  EXPECT_EQ(paints, settled);
  EXPECT_EQ(box.surface().pixelColor(5, 5), QColor(Qt::red));
}

TEST(PaintBoxTest, CopyImageClipsAndHonoursTransparency) {
  PaintBox box(nullptr);
  box.resize(4, 4);
  box.CopyImage(Filled(4, 4, Qt::blue));
  QImage marker = Filled(3, 3, Qt::transparent);
  marker.setPixelColor(1, 1, Qt::green);
  box.CopyImage(marker, 2, 2);
  EXPECT_EQ(box.surface().pixelColor(2, 2), QColor(Qt::blue));
  EXPECT_EQ(box.surface().pixelColor(3, 3), QColor(Qt::green));
  EXPECT_EQ(box.surface().size(), QSize(4, 4));
}

TEST(PaintBoxTest, MouseHandlersReceiveButtonModifiersAndPosition) {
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
