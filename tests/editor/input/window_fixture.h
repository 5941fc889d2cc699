#pragma once

#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QTest>
#include <memory>

#include "editor/main_window.h"
#include "editor/platform/scripted_desktop.h"

namespace tintfolio {

// The window, shown and active, over a scripted desktop.
class WindowTest : public testing::Test {
 public:
  WindowTest() {
    QStandardPaths::setTestModeEnabled(true);
    auto scripted = std::make_unique<ScriptedDesktop>();
    desktop = scripted.get();
    window = std::make_unique<MainWindow>(std::move(scripted));
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  template <typename Widget>
  Widget* Find(const char* name) {
    return window->findChild<Widget*>(QString::fromLatin1(name));
  }

  ScriptedDesktop* desktop = nullptr;
  std::unique_ptr<MainWindow> window;
};

}  // namespace tintfolio
