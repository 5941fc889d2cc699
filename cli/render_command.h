#pragma once

#include <CLI/CLI.hpp>

namespace tintfolio {

// tintfolio-cli render: a character (flats, shading, line art) painted with a palette's colour
// sets, written as PNG.
void AddRenderCommand(CLI::App& app);

}  // namespace tintfolio
