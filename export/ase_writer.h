#pragma once

#include <string>

#include "export/swatch_sequence.h"

namespace tintfolio {

// The bytes of a swatch exchange file (".ase"): the "ASEF" header, then one colour entry per
// swatch with its name in UTF-16 (at most 127 units, a longer
// name cut before its tone ending) and its channels as 32-bit floats, no
// groups. Raises FormatLimitError for more than 65535 swatches.
std::string WriteAseFile(const SwatchSequence& swatches);

}  // namespace tintfolio
