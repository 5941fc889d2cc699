#pragma once

#include "import/swatch_list.h"

namespace tintfolio {

// A Painter colour set as Tintfolio writes it: header lines of a word and a number ("ROWS 1",
// "COLS 3", ...), then one line per colour, "R: 255, G:128, B:000 HV:0.00, SV:0.00, VV:0.00
// name". Text in code page 932; blanks after the colons are optional, the HV, SV and VV part
// too; lines may end in CR LF, LF or CR.
SwatchList ReadColorsFile(std::string_view bytes, const std::string& fileName);

}  // namespace tintfolio
