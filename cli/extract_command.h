#pragma once

#include <CLI/CLI.hpp>

namespace tintfolio {

// tintfolio-cli extract: the dominant colours of a picture made into the colour sets of a
// native file.
void AddExtractCommand(CLI::App& app);

}  // namespace tintfolio
