#pragma once

#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/widgets/color_set_name_edit.h"
#include "editor/widgets/palette_list_view.h"
#include "palette/color_set_line.h"
#include "tests/editor/window/editor_fixture.h"
#include "tests/support/temp_folder.h"

namespace tintfolio {

// The editor window with a throw-away folder for the palette files it reads and writes.
class PaletteTest : public EditorTest {
 protected:
  // A colour-set line whose surface hue tells it apart; `name` in code page 932.
  static std::string Line(const std::string& name, float surfaceHue);

  static QString PathText(const std::filesystem::path& path);
  // The refusal of an export to `output` that is the palette file `input` under another name.
  static QString SameFileMessage(const std::filesystem::path& output,
                                 const std::filesystem::path& input);

  PaletteListView* PaletteList() const { return Find<PaletteListView>("paletteList"); }
  ColorSetNameEdit* NameEdit() const { return Find<ColorSetNameEdit>("colorSetNameEdit"); }

  std::vector<std::string> Items();
  // Puts the lines in the list as they are; the file name and the modified flag stay.
  void SetItems(std::vector<std::string> lines);
  // Marks the palette modified or saved without changing its lines or its name.
  void MarkModified();
  void MarkUnmodified();

  // Clicks the list item with the mouse, as the user does.
  void ClickItem(int row);

  // Scripts the next save and open dialogs.
  void AnswerSave(const std::filesystem::path& path, int fileType = 0);
  void AnswerOpen(const std::filesystem::path& path);

  TempFolder folder;
};

}  // namespace tintfolio
