/*
 * Prepares palette tests of the editor window: it builds sample lines, edits the document
 * directly, clicks list items and queues answers for the file dialogs. Answers go to the back of
 * the scripted desktop's lists, so a test adds them before it triggers the action that asks.
 */
#include "tests/editor/window/palette_fixture.h"

#include <QFile>
#include <QTest>

namespace tintfolio {

std::string PaletteTest::Line(const std::string& name, float surfaceHue) {
  // The colours and the other parameters are the same in each call, so two lines differ just in
  // name and hue.
  ColorSet set{MakeColor(200, 100, 50), MakeColor(150, 75, 37), MakeColor(100, 50, 25), {}, name};
  set.params.surfaceHue = surfaceHue;
  return FormatColorSet(set);
}

QString PaletteTest::PathText(const std::filesystem::path& path) {
  return QFile::decodeName(path.native().c_str());
}

QString PaletteTest::SameFileMessage(const std::filesystem::path& output,
                                     const std::filesystem::path& input) {
  return QString::fromUtf8("ファイル \"") + PathText(output) +
         QString::fromUtf8("\" には書き出せません。読み込むファイル \"") + PathText(input) +
         QString::fromUtf8("\" と同じファイルです。");
}

std::vector<std::string> PaletteTest::Items() { return document().colorSets()->lines(); }

void PaletteTest::SetItems(std::vector<std::string> lines) {
  document().colorSets()->SetLines(std::move(lines));
  ProcessEvents();
}

void PaletteTest::MarkModified() {
  // The last entry is the one just appended, so the lines end up as they were after two edits.
  document().Append({});
  document().Remove(document().count() - 1);
}

void PaletteTest::MarkUnmodified() { document().MarkSaved(document().fileName()); }

void PaletteTest::ClickItem(int row) {
  PaletteListView* list = PaletteList();
  // visualRect gives viewport coordinates, hence the click on the viewport and not on the list.
  const QRect item = list->visualRect(list->model()->index(row, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
}

void PaletteTest::AnswerSave(const std::filesystem::path& path, int fileType) {
  desktop->saveAnswers.push_back(Desktop::ChosenPath{PathText(path), fileType});
}

void PaletteTest::AnswerOpen(const std::filesystem::path& path) {
  desktop->openAnswers.push_back(Desktop::ChosenPath{PathText(path), 0});
}

}  // namespace tintfolio
