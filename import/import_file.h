#pragma once

#include <filesystem>
#include <functional>
#include <span>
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
  int shortenedCount = 0;
  int commaCount = 0;
};

// The colour sets of the palette file at `path`, read by the reader of the type its content
// shows, else of the type its extension names (see ImportTypeToRead; ColorSetsFromSwatches for
// `shading` and `progress`). Raises Error when neither names a readable type, CannotOpenError when
// the file cannot be read and DamagedFileError when it is damaged.
ImportedPalette ImportFile(const std::filesystem::path& path, const ToneParams& shading,
                           LightnessModel lightness = LightnessModel::kClassic,
                           const ImportProgress& progress = {});

// How far the import of the file at this index of the paths has come.
using ImportFilesProgress =
    std::function<void(std::size_t file, std::size_t done, std::size_t total)>;

// ImportFile of each path in order. Raises DamagedFileError naming the file at which the colours
// together pass kMaxImportColors.
std::vector<ImportedPalette> ImportFiles(std::span<const std::filesystem::path> paths,
                                         const ToneParams& shading,
                                         LightnessModel lightness = LightnessModel::kClassic,
                                         const ImportFilesProgress& progress = {});

// Raises Error naming the file and its type when its content shows a palette of another
// program (ImportTypeOfContent), which is imported rather than opened as a native file. Raises
// CannotOpenError when the file cannot be read.
void RequireNoForeignPalette(const std::filesystem::path& path);

// One sentence per note and for the renamed names, each naming the file; none when the file was
// taken as it was.
std::vector<std::string> DescribeImport(const ImportedPalette& palette,
                                        const std::filesystem::path& path);

}  // namespace tintfolio
