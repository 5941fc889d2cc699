#include "cli/palette_input.h"

#include "base/file_io.h"

namespace tintfolio {

InputPalette ReadInputPalette(const std::string& path) {
  const std::string bytes = ReadWholeFile(path);
  const std::string fullPath = FullPath(path);
  return {ReadPaletteFile(bytes, fullPath), fullPath, ListLineNumbers(bytes)};
}

std::string ListLineMessage(const InputPalette& input, const ListLineError& error) {
  return "ファイル \"" + input.path + "\" の " +
         std::to_string(input.listLineNumbers.at(error.index())) + " 行目の " + error.detail();
}

}  // namespace tintfolio
