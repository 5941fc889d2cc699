#pragma once

#include <CLI/CLI.hpp>

namespace tintfolio {

// tintfolio-cli match: the tone parameters whose tones come nearest to given colours.
void AddMatchCommand(CLI::App& app);

}  // namespace tintfolio
