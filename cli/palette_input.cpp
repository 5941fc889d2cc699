#include "cli/palette_input.h"

#include "base/file_io.h"
#include "base/message_language.h"

namespace tintfolio {

InputPalette ReadInputPalette(const std::string& path) {
  const std::string bytes = ReadWholeFile(path);
  const std::string fullPath = FullPath(path);
  return {ReadPaletteFile(bytes, fullPath), fullPath, ListLineNumbers(bytes)};
}

std::string ListLineMessage(const InputPalette& input, const ListLineError& error) {
  const std::string line = std::to_string(input.listLineNumbers.at(error.index()));
  return Localized("ファイル \"" + input.path + "\" の " + line + " 行目の ",
                   "File \"" + input.path + "\", line " + line + ", ") +
         error.detail();
}

}  // namespace tintfolio
