#pragma once

#include <CLI/CLI.hpp>

namespace tintfolio {

// tintfolio-cli import: foreign palettes made into the colour sets of a native file.
void AddImportCommand(CLI::App& app);

}  // namespace tintfolio
