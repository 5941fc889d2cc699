#pragma once

#include "import/swatch_list.h"

namespace tintfolio {

// A GIMP palette: the line "GIMP Palette", then header lines ("Name:", "Columns:", and
// "Channels: RGBA" for files with an alpha column after the levels, whose alpha is ignored),
// comments starting with "#", blank lines, and one line per colour: three levels separated by
// any blanks, then the name. UTF-8 text; lines may end in LF, CR LF or CR.
SwatchList ReadGplFile(std::string_view bytes, const std::string& fileName);

}  // namespace tintfolio
