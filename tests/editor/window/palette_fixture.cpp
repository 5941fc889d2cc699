#include "tests/editor/window/palette_fixture.h"

#include <QFile>
#include <QListView>
#include <QTest>

#include "editor/palette_list_model.h"

namespace tintfolio {

std::string PaletteTest::Line(const std::string& name, float surfaceHue) {
  ColorSet set{MakeColor(200, 100, 50), MakeColor(150, 75, 37), MakeColor(100, 50, 25), {}, name};
  set.params.surfaceHue = surfaceHue;
  return FormatColorSet(set);
}

QString PaletteTest::PathText(const std::filesystem::path& path) {
  return QFile::decodeName(path.native().c_str());
}

std::vector<std::string> PaletteTest::Items() const { return form->lbPaletteItems->lines(); }

void PaletteTest::SetItems(std::vector<std::string> lines) {
  form->lbPaletteItems->SetLines(std::move(lines));
  ProcessEvents();
}

void PaletteTest::ClickItem(int row) {
  const QRect item = form->lbPalette->visualRect(form->lbPaletteItems->index(row));
  QTest::mouseClick(form->lbPalette->viewport(), Qt::LeftButton, {}, item.center());
}

void PaletteTest::AnswerSave(const std::filesystem::path& path, int fileType) {
  desktop->saveAnswers.push_back(Desktop::ChosenPath{PathText(path), fileType});
}

void PaletteTest::AnswerOpen(const std::filesystem::path& path) {
  desktop->openAnswers.push_back(Desktop::ChosenPath{PathText(path), 0});
}

}  // namespace tintfolio
