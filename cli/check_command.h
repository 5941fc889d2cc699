#pragma once

#include <CLI/CLI.hpp>

namespace tintfolio {

// tintfolio-cli check: how light each colour set's tones are, and whether the same light darkens
// every set of a palette by about the same step.
void AddCheckCommand(CLI::App& app);

}  // namespace tintfolio
