#pragma once

#include <CLI/CLI.hpp>

namespace tintfolio {

// tintfolio-cli sheet: every colour set of a native palette file painted on a picture, written
// as a PNG sheet.
void AddSheetCommand(CLI::App& app);

}  // namespace tintfolio
