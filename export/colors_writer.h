#pragma once

#include <string>

#include "export/swatch_sequence.h"

namespace tintfolio {

// The bytes of a Painter colour-set file (".colors"): seven header lines for one row of swatches,
// then a line per swatch with its levels and its name in code page 932, each ending in CR LF.
// A swatch line keeps to 255 bytes; a longer name is cut between characters to fit, before its
// tone ending ":A", ":B" or ":C", which stays.
std::string WriteColorsFile(const SwatchSequence& swatches);

}  // namespace tintfolio
