#pragma once

#include <CLI/CLI.hpp>

namespace tintfolio {

// tintfolio-cli derive: the three tones of nine tone parameters.
void AddDeriveCommand(CLI::App& app);

}  // namespace tintfolio
