#pragma once

#include "import/swatch_list.h"

namespace tintfolio {

// A plain list of colours, one "RRGGBB" (six hex digits, "#" in front allowed) per line; blank
// lines are passed over. The colours have no names.
SwatchList ReadHexFile(std::string_view bytes, const std::string& fileName);

}  // namespace tintfolio
