#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "export/swatch_sequence.h"

namespace tintfolio {

// The file types a palette can be saved as; kNone for a path whose extension names none.
enum class SaveType { kNone, kPalette, kAco, kAse, kColors, kBmp, kGpl, kKpl, kCls };

// The bytes of an export; formats that carry a palette name are given the output file's stem.
using ExportWriter = std::string (*)(const SwatchSequence& swatches, std::string_view paletteName);

inline constexpr std::size_t kNoSwatchLimit = std::numeric_limits<std::size_t>::max();

// Everything the save dialog, the save pipeline, the writers' messages and the command line
// know about one file type.
struct FileType {
  SaveType type;
  // Lower case, with its dot: ".aco". A path names the type in any letter case.
  std::string_view extension;
  // How the save dialog lists the type, as UTF-8 Japanese; the window translates it.
  const char* dialogName;
  // The same in English, for messages written in English.
  const char* englishDialogName;
  // None for the native palette file, which is written whole rather than as swatches.
  ExportWriter writer;
  // The most swatches the format's fields can describe.
  std::size_t maxSwatches;
};

// Every type, in the order the save dialog offers them; the native palette file comes first.
std::span<const FileType> SaveFileTypes();

// The type that the path's extension names, or null. The extension starts at the last "."
// unless a "/", "\" or ":" comes after it.
const FileType* FileTypeOf(const std::filesystem::path& path);

// The entry of a type other than kNone.
const FileType& FileTypeFor(SaveType type);

// The dialog name in the message language.
std::string MessageName(const FileType& type);

// Raises FormatLimitError, naming the type as the save dialog does, when its format cannot
// describe `count` swatches.
void RequireSwatchLimit(std::size_t count, SaveType type);

}  // namespace tintfolio
