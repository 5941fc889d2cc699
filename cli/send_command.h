#pragma once

#include <CLI/CLI.hpp>

namespace tintfolio {

// tintfolio-cli send: the painting programs found and their palette folders, or a palette file
// sent to some of them.
void AddSendCommand(CLI::App& app);

}  // namespace tintfolio
