#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "export/save_type.h"
#include "export/swatch_sequence.h"

namespace tintfolio {

// The bytes of an export; formats that carry a palette name are given the output file's stem.
using ExportWriter = std::string (*)(const SwatchSequence& swatches, std::string_view paletteName);

inline constexpr std::size_t kNoSwatchLimit = std::numeric_limits<std::size_t>::max();

// Everything the save dialog, the save pipeline, the writers' messages and the command line
// know about one file type.
struct FileType {
  SaveType type;
  // As in kFileFormatNames.
  std::string_view extension;
  const char* dialogName;
  const char* englishDialogName;
  // None for the native palette file, which is written whole rather than as swatches.
  ExportWriter writer;
  // The most swatches the format's fields can describe.
  std::size_t maxSwatches;
};

// Every type, in the order of kSaveTypeExtensions.
std::span<const FileType> SaveFileTypes();

// The type that the path's extension names, or null. The extension starts at the last "."
// unless a "/", "\" or ":" comes after it.
const FileType* FileTypeOf(const std::filesystem::path& path);

// The entry of a type other than kNone.
const FileType& FileTypeFor(SaveType type);

}  // namespace tintfolio
