#include "editor/widgets/screen_pick_button.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <vector>

#include "tests/editor/window/editor_fixture.h"

namespace tintfolio {
namespace {

TEST(ScreenPickButtonTest, HoldsThePointerUntilAClickThatAsksForThePixel) {
  QWidget window;
  auto* button = new ScreenPickButton(&window);
  window.show();
  QSignalSpy asked(button, &ScreenPickButton::pickRequested);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_TRUE(button->picking());
  EXPECT_EQ(QWidget::mouseGrabber(), button);
  EXPECT_EQ(QWidget::keyboardGrabber(), button);
  EXPECT_EQ(asked.count(), 0);
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(-300, 500));
  EXPECT_EQ(asked.count(), 1);
  EXPECT_FALSE(button->picking());
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_EQ(QWidget::keyboardGrabber(), nullptr);
}

TEST(ScreenPickButtonTest, EscapeCancelsWithoutAsking) {
  QWidget window;
  auto* button = new ScreenPickButton(&window);
  window.show();
  QSignalSpy asked(button, &ScreenPickButton::pickRequested);
  QTest::mouseClick(button, Qt::LeftButton);
  QTest::keyClick(button, Qt::Key_Escape);
  EXPECT_FALSE(button->picking());
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  EXPECT_EQ(asked.count(), 0);
}

using PickButtonsTest = EditorTest;

TEST_F(PickButtonsTest, EachButtonTakesThePixelAsItsKeyDoes) {
  struct Case {
    const char* button;
    const char* action;
  };
  const Case cases[] = {{"pickSurfaceButton", "pickSurfaceAction"},
                        {"pickShadowButton", "pickShadowAction"},
                        {"pickShadeButton", "pickShadeAction"},
                        {"pickBackgroundButton", "pickBackgroundAction"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    auto* button = Find<ScreenPickButton>(c.button);
    ASSERT_NE(button, nullptr);
    QSignalSpy triggered(Find<QAction>(c.action), &QAction::triggered);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(-50, -50));
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_TRUE(button->toolTip().contains(Find<QAction>(c.action)->shortcut().toString()));
  }
}

// While a button holds the pointer, keys belong to its pick: F1 to F3 and F5 start no other. The
// held keyboard sends each key to the button.
TEST_F(PickButtonsTest, KeysStartNoOtherPickWhileAButtonHoldsThePointer) {
  auto* button = Find<ScreenPickButton>("pickShadowButton");
  QSignalSpy asked(button, &ScreenPickButton::pickRequested);
  std::vector<std::unique_ptr<QSignalSpy>> triggered;
  for (const char* action :
       {"pickSurfaceAction", "pickShadowAction", "pickShadeAction", "pickBackgroundAction"}) {
    triggered.push_back(std::make_unique<QSignalSpy>(Find<QAction>(action), &QAction::triggered));
  }
  QTest::mouseClick(button, Qt::LeftButton);
  ASSERT_TRUE(button->picking());
  for (const Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F5}) {
    QTest::keyClick(button, key);
  }
  for (const auto& spy : triggered) EXPECT_EQ(spy->count(), 0);
  EXPECT_TRUE(button->picking());
  QTest::keyClick(button, Qt::Key_Escape);
  EXPECT_FALSE(button->picking());
  EXPECT_EQ(asked.count(), 0);
  EXPECT_TRUE(desktop->errors.empty());
}

}  // namespace
}  // namespace tintfolio
