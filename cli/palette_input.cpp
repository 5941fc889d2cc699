#include "cli/palette_input.h"

#include <iostream>

#include "base/file_io.h"
#include "base/message_language.h"
#include "cli/terminal_text.h"

namespace tintfolio {

InputPalette ReadInputPalette(const std::string& path) {
  const std::string bytes = ReadWholeFile(path);
  const std::string fullPath = FullPath(path);
  return {ReadPaletteFile(bytes, fullPath), fullPath, ListLineNumbers(bytes)};
}

std::size_t ListColorSets(
    const InputPalette& input,
    const std::function<std::string(std::size_t index, const ColorSet& set)>& describe) {
  std::size_t failed = 0;
  const std::vector<std::string>& lines = input.palette.lines;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string description;
    try {
      description = describe(i, ParseListLine(lines[i], i));
    } catch (const ListLineError& error) {
      description = "error " + ListLineMessage(input, error);
      ++failed;
    }
    std::cout << "set " << i << ' ' << EscapeControls(description) << '\n';
  }
  return failed;
}

void RequireAllColorSetsRead(const InputPalette& input, std::size_t failed) {
  if (failed == 0) return;
  const std::string bad = std::to_string(failed);
  const std::string all = std::to_string(input.palette.lines.size());
  throw Error(Localized("カラーセットの行 " + all + " 行のうち " + bad + " 行を読み取れません",
                        bad + " of " + all + " color-set lines do not parse"));
}

std::string ListLineMessage(const InputPalette& input, const ListLineError& error) {
  const std::string line = std::to_string(input.listLineNumbers.at(error.index()));
  return Localized("ファイル \"" + input.path + "\" の " + line + " 行目の ",
                   "File \"" + input.path + "\", line " + line + ", ") +
         error.detail();
}

}  // namespace tintfolio
