#include "cli/palette_input.h"

#include <utility>

#include "base/errors.h"

namespace tintfolio {

PaletteFile ReadInputPalette(const std::string& path) {
  std::optional<PaletteFile> palette = OpenPaletteFile(path);
  if (!palette) throw Error(path + " is not a palette: it has fewer than seven lines");
  return std::move(*palette);
}

}  // namespace tintfolio
