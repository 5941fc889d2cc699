#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "color/tones.h"

namespace tintfolio {

// Everything a native palette file (".tfp") keeps.
struct PaletteFile {
  TColor background = GreyColor(192);
  SchemeSlots schemeSlots;
  std::vector<std::string> lines;  // colour-set lines in code page 932, in list order
  friend bool operator==(const PaletteFile&, const PaletteFile&) = default;
};

// The file's bytes: the background as decimal R * 65536 + G * 256 + B, the six slots as
// colour-set lines named "パレットカラーセット", then the list lines trimmed of blanks and
// control bytes at both ends, empty ones left out. Every line ends in CR LF.
std::string WritePaletteFile(const PaletteFile& palette);

// Nothing when the bytes hold fewer than seven lines: that is no palette. Lines may end in CR
// LF, LF or CR, and a NUL byte ends the file. A first line that is not an integer gives a white
// background. A slot line that does not parse raises its ConversionError, so a caller never
// sees part of a palette. List lines are trimmed, empty ones dropped, and not parsed.
std::optional<PaletteFile> ReadPaletteFile(std::string_view bytes);

// ReadPaletteFile of the file at `path`; raises CannotOpenError when it cannot be read.
std::optional<PaletteFile> OpenPaletteFile(const std::filesystem::path& path);

}  // namespace tintfolio
