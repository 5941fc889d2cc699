#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <stdexcept>
#include <string>

#include "editor/main_window.h"
#include "editor/platform/scripted_desktop.h"
#include "tests/editor/widgets/paint_events.h"

namespace tintfolio {

// The whole window, shown, for the few checks of how a widget sits in it and is wired to the
// models. Each part is found by its object name.
class WidgetInWindowTest : public testing::Test {
 protected:
  WidgetInWindowTest() : window(std::make_unique<ScriptedDesktop>()) {
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    Settle();
  }

  template <typename Widget>
  Widget* Find(const char* name) {
    auto* found = window.findChild<Widget*>(QString::fromLatin1(name));
    if (found == nullptr) throw std::logic_error(std::string("the window has no ") + name);
    return found;
  }

  MainWindow window;
};

}  // namespace tintfolio
