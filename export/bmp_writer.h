#pragma once

#include <string>

#include "export/swatch_sequence.h"

namespace tintfolio {

// The bytes of a 24-bit bitmap (".bmp") 576 pixels wide that shows the swatches as 24-pixel
// squares, 24 to a row, on black, with one row more than the full rows. Names are not drawn.
std::string WriteSwatchBitmap(const SwatchSequence& swatches);

}  // namespace tintfolio
