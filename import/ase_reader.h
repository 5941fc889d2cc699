#pragma once

#include "import/swatch_list.h"

namespace tintfolio {

// Adobe Swatch Exchange: "ASEF", a version, a block count, then blocks. Colour entries in the
// models RGB and Gray are taken as they are, CMYK and LAB converted (and noted); group blocks
// are flattened, entries keeping their order; blocks of other types are passed over.
SwatchList ReadAseFile(std::string_view bytes, const std::string& fileName);

}  // namespace tintfolio
