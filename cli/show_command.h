#pragma once

#include <CLI/CLI.hpp>

namespace tintfolio {

// tintfolio-cli show: what a native palette file holds, one line per item.
void AddShowCommand(CLI::App& app);

}  // namespace tintfolio
