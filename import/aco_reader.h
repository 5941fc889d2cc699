#pragma once

#include "import/swatch_list.h"

namespace tintfolio {

// Photoshop swatches: a version 1 section (colours only), optionally followed by a version 2
// section that repeats the colours with names and is then the one taken; a version 2 section
// alone is read too. Colour spaces RGB, HSB and grey are converted exactly, CMYK and Lab with
// the plain formulas (and noted); spot colour books are left out (and noted).
SwatchList ReadAcoFile(std::string_view bytes, const std::string& fileName);

}  // namespace tintfolio
