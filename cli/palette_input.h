#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/errors.h"
#include "palette/palette_file.h"

namespace tintfolio {

// A native palette file named on the command line, with what messages about its lines need.
struct InputPalette {
  PaletteFile palette;
  std::string path;                          // in full, as messages name it
  std::vector<std::size_t> listLineNumbers;  // the file line of each of palette.lines
};

// Raises what ReadWholeFile and ReadPaletteFile raise.
InputPalette ReadInputPalette(const std::string& path);

// The message of a list line that does not parse, naming the file and the line in it:
// "ファイル "…" の 9 行目の 5 番目の項目: …", in English "File "…", line 9, field 5: …".
std::string ListLineMessage(const InputPalette& input, const ListLineError& error);

}  // namespace tintfolio
