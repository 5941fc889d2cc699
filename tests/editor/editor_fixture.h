#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "editor/UTintfolio.h"
#include "tests/editor/fake_desktop.h"

namespace tintfolio {

// A shown editor window on the offscreen platform with a scripted desktop.
class EditorTest : public testing::Test {
 protected:
  EditorTest();
  ~EditorTest() override;

  // Lets the window handle pending events, paints included.
  void ProcessEvents();

  // The colour of one pixel of a picture as a TColor.
  static TColor PixelAt(const QImage& picture, int x, int y);

  FakeDesktop* desktop = nullptr;  // owned by the window
  std::unique_ptr<TForm1> form;
};

}  // namespace tintfolio
