#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "editor/UTintfolio.h"
#include "editor/platform/scripted_desktop.h"
#include "tests/editor/pixel.h"

namespace tintfolio {

// A shown editor window on the offscreen platform with a scripted desktop.
class EditorTest : public testing::Test {
 protected:
  EditorTest();
  ~EditorTest() override;

  // Lets the window handle pending events, paints included.
  void ProcessEvents();

  FakeDesktop* desktop = nullptr;  // owned by the window
  std::unique_ptr<TForm1> form;
};

}  // namespace tintfolio
