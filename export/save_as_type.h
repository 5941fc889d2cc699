#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "export/file_types.h"
#include "palette/palette_file.h"

namespace tintfolio {

// The type that the path's extension names (see FileTypeOf), or kNone.
SaveType SaveTypeOf(const std::filesystem::path& path);

// The bytes of the palette's list lines as the export type `type`, named `paletteName` where the
// format holds a name. Raises ListLineError or FormatLimitError.
std::string ExportBytes(const FileType& type, const PaletteFile& palette,
                        std::string_view paletteName);

// Writes the palette to `path` in the type its extension names: the whole native file for
// ".tfp", the swatches of the list lines for the export types. Every list line is parsed
// before anything is written, also for a path of no known type, for which nothing is written.
// The file is replaced in one step or left as it was; raises ListLineError,
// FormatLimitError or CannotCreateError.
void SaveAsType(const std::filesystem::path& path, const PaletteFile& palette);

}  // namespace tintfolio
