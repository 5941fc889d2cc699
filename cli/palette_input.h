#pragma once

#include <string>

#include "palette/palette_file.h"

namespace tintfolio {

// The palette in the native file at `path`. Raises Error when the file is too short to be a
// palette, besides what OpenPaletteFile raises.
PaletteFile ReadInputPalette(const std::string& path);

}  // namespace tintfolio
