#pragma once

#include <CLI/CLI.hpp>

namespace tintfolio {

// tintfolio-cli export: a native palette file saved again in the type of another extension.
void AddExportCommand(CLI::App& app);

}  // namespace tintfolio
