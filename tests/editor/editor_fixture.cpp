#include "tests/editor/editor_fixture.h"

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

TColor EditorTest::PixelAt(const QImage& picture, int x, int y) {
  const QRgb rgb = picture.pixel(x, y);
  return MakeColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

}  // namespace tintfolio
