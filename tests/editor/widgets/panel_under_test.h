#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <stdexcept>
#include <string>

#include "editor/model/edit_history.h"
#include "editor/model/palette_document.h"
#include "editor/model/tone_editor.h"
#include "tests/editor/default_sizes.h"
#include "tests/editor/widgets/paint_events.h"

namespace tintfolio {

// A panel of the window, shown on its own over the models it shows and edits, for the checks of
// how a widget sits in its panel and is wired to the models. Each part is found by its object
// name.
template <typename Panel>
class PanelTest : public testing::Test {
 protected:
  PanelTest() : panel(editor, history, nullptr) {
    PinDefaultSizes(panel);
    panel.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&panel));
    Settle();
  }

  template <typename Widget>
  Widget* Find(const char* name) {
    auto* found = panel.template findChild<Widget*>(QString::fromLatin1(name));
    if (found == nullptr) throw std::logic_error(std::string("the panel has no ") + name);
    return found;
  }

  ToneEditor editor;
  PaletteDocument document;
  EditHistory history{editor, document};
  Panel panel;
};

}  // namespace tintfolio
