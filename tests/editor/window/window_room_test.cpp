/*
 * Checks how the window shares its width with the reference panel when a picture is opened, when
 * the window is resized and after a new start. The fixture writes a picture file, opens it through
 * the action with a prepared answer, and forgets the stored reference settings at the end. Sizes
 * are read only after events have been processed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScreen>

#include "editor/panels/reference_panel.h"
#include "editor/platform/settings.h"
#include "tests/editor/window/palette_fixture.h"

namespace tintfolio {
namespace {

// The window on a screen of 1920 × 1080 (the offscreen platform's screen as configured for this
// program), with a reference picture to open.
class WindowRoomTest : public PaletteTest {
 protected:
  WindowRoomTest() {
    QImage photo(1920, 1080, QImage::Format_RGB32);
    photo.fill(QColor(200, 64, 48));
    EXPECT_TRUE(photo.save(PathText(folder / "photo.png")));
  }
  ~WindowRoomTest() override {
    Forget(settings::kReferenceShare);
    Forget(settings::kReferencePath);
    Forget(settings::kReferenceDocks);
  }

  void OpenPicture() {
    AnswerOpen(folder / "photo.png");
    Trigger("openReferenceAction");
    // The second round handles events posted during the first, so that the sizes are read once the
    // layout has settled.
    ProcessEvents();
    ProcessEvents();
  }

  void ResizeTo(int width, int height) {
    window->resize(width, height);
    ProcessEvents();
    ProcessEvents();
  }

  ReferencePanel* Panel() const { return Find<ReferencePanel>("referencePanel"); }
  QRect Available() const { return window->screen()->availableGeometry(); }
};

TEST_F(WindowRoomTest, ThePictureTakesItsShareOfTheWindowAtEveryWidth) {
  // The widest case is 1800, so a narrower screen could not hold the window at the sizes asked
  // for.
  ASSERT_EQ(Available().width(), 1920) << "runs on the configured screen";
  const int widths[] = {1200, 1500, 1800};
  OpenPicture();
  for (const int width : widths) {
    SCOPED_TRACE(width);
    ResizeTo(width, 900);
    // At a width of 1200 the panel may take 480 to 600 pixels.
    EXPECT_GE(Panel()->width(), width * 40 / 100);
    EXPECT_LE(Panel()->width(), width * 50 / 100);
  }
}

TEST_F(WindowRoomTest, OpeningAPictureWidensTheWindowForItButNeverPastTheScreen) {
  const int before = window->width();
  OpenPicture();
  EXPECT_GT(window->width(), before);
  // The frame counts too, so the whole window including its borders has to fit the available
  // width.
  EXPECT_LE(window->frameGeometry().width(), Available().width());
  EXPECT_GE(Panel()->width(), window->width() * 40 / 100);
}

TEST_F(WindowRoomTest, TheShareKeptFromTheLastRunComesBack) {
  // Written before the new window starts, so that it is there to be read.
  Write(settings::kReferenceShare, 0.55);
  StartAnew();
  OpenPicture();
  ResizeTo(1800, 900);
  // 0.55 of 1800 is 990; ten pixels either way are allowed.
  EXPECT_NEAR(Panel()->width(), 990, 10);
}

}  // namespace
}  // namespace tintfolio
