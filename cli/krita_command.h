#pragma once

#include <CLI/CLI.hpp>

namespace tintfolio {

// tintfolio-cli krita: Krita's foreground colour read and set, and the swatches Krita holds for
// a palette, through Tintfolio's plug-in in the running Krita.
void AddKritaCommand(CLI::App& app);

}  // namespace tintfolio
