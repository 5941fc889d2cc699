#pragma once

#include <CLI/CLI.hpp>
#include <filesystem>

#include "palette/palette_file.h"

namespace tintfolio {

// tintfolio-cli send: the painting programs found and their palette folders, or a palette file
// sent to some of them.
void AddSendCommand(CLI::App& app);

// After a command wrote the native file at `palettePath`, sends it again to the programs it is
// kept up to date in, as the editor's Save does, and prints what became of each copy as send
// does. The palette file is written by then: nothing here raises.
void UpdateLinkedCopies(const std::filesystem::path& palettePath, const PaletteFile& palette);

}  // namespace tintfolio
