#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "color/tones.h"
#include "import/color_sets_from_swatches.h"
#include "import/swatch_list.h"

namespace tintfolio {

// What importing one file gives: its colour sets, and what a person should be told about it.
struct ImportedPalette {
  std::vector<ColorSet> sets;
  std::vector<ImportNote> notes;
  int renamedCount = 0;
};

// The colour sets of the palette file at `path`, read by the reader its extension names (see
// ColorSetsFromSwatches for `shading` and `progress`). Raises Error when the extension names no
// readable type, CannotOpenError when the file cannot be read and DamagedFileError when it is
// damaged.
ImportedPalette ImportFile(const std::filesystem::path& path, const ToneParams& shading,
                           const ImportProgress& progress = {});

// One sentence per note and for the renamed names, each naming the file; none when the file was
// taken as it was.
std::vector<std::string> DescribeImport(const ImportedPalette& palette,
                                        const std::filesystem::path& path);

}  // namespace tintfolio
