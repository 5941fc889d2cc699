#pragma once

#include <filesystem>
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

// Reads a native file's bytes. Lines may end in CR LF, LF or CR. A NUL byte ends the file when
// nothing but NUL bytes follows it; amid the text it raises NotPaletteError, as do fewer than
// seven lines and a slot line that does not parse, so that a caller never sees part of a
// palette and never writes back less than the file held. A first line that is not an integer
// gives a white background. List lines are trimmed, empty ones dropped, and not parsed.
// `source` names the bytes in messages: the file's full path, or empty for bytes of no file.
PaletteFile ReadPaletteFile(std::string_view bytes, const std::string& source = {});

// The line number in the file, counting from 1, of each list line that ReadPaletteFile keeps
// from the same bytes, in order: what a message about one of them names.
std::vector<std::size_t> ListLineNumbers(std::string_view bytes);

// ReadPaletteFile of the file at `path`, naming it in messages; raises CannotOpenError when it
// cannot be read (ReadWholeFile).
PaletteFile OpenPaletteFile(const std::filesystem::path& path);

}  // namespace tintfolio
