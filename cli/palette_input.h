#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "base/errors.h"
#include "palette/color_set_line.h"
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

// Lists every colour-set line of the palette as "set N " and what `describe` makes of the set
// (told its index in the list), or "set N error MESSAGE" for a line that does not parse, also
// after such a line; control characters are escaped. Returns how many did not parse.
std::size_t ListColorSets(
    const InputPalette& input,
    const std::function<std::string(std::size_t index, const ColorSet& set)>& describe);

// Raises Error "N of M color-set lines do not parse" when `failed` is not 0.
void RequireAllColorSetsRead(const InputPalette& input, std::size_t failed);

// The message of a list line that does not parse, naming the file and the line in it:
// "ファイル "…" の 9 行目の 5 番目の項目: …", in English "File "…", line 9, field 5: …".
std::string ListLineMessage(const InputPalette& input, const ListLineError& error);

}  // namespace tintfolio
