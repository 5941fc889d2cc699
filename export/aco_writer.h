#pragma once

#include <string>

#include "export/swatch_sequence.h"

namespace tintfolio {

// The bytes of a Photoshop swatch file (".aco"): a version 1 section with the colours, then a
// version 2 section with each colour again and its name in UTF-16 (at most 127 units, a longer
// name cut before its tone ending). Raises
// FormatLimitError for more than 65535 swatches, which its count fields cannot hold.
std::string WriteAcoFile(const SwatchSequence& swatches);

}  // namespace tintfolio
