#pragma once

#include "import/swatch_list.h"

namespace tintfolio {

// A JASC palette: the lines "JASC-PAL" and "0100", the number of colours, then one line per
// colour with three levels separated by blanks (a fourth, alpha, is ignored). Lines after the
// last colour are not read; those that are not blank are noted. The colours have no names.
SwatchList ReadJascPalFile(std::string_view bytes, const std::string& fileName);

}  // namespace tintfolio
