#pragma once

#include <string>
#include <string_view>

#include "export/swatch_sequence.h"

namespace tintfolio {

// The bytes of a GIMP palette (".gpl"), which many painting and pixel-art programs read: a
// header naming the palette and laying it out as rows of three (one colour set a row), then a
// line per swatch with its levels and its name in UTF-8. Lines end in LF.
std::string WriteGplFile(const SwatchSequence& swatches, std::string_view paletteName);

}  // namespace tintfolio
