#include "tests/editor/window/editor_fixture.h"

#include <QApplication>
#include <QTest>

namespace tintfolio {

EditorTest::EditorTest() {
  auto scripted = std::make_unique<FakeDesktop>();
  desktop = scripted.get();
  form = std::make_unique<TForm1>(std::move(scripted));
  form->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  ProcessEvents();
}

EditorTest::~EditorTest() = default;

void EditorTest::ProcessEvents() { QApplication::processEvents(); }

}  // namespace tintfolio
