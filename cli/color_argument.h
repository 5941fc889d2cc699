#pragma once

#include <CLI/CLI.hpp>

namespace tintfolio {

// Accepts a colour as ParseColorText reads it: #RRGGBB, RRGGBB or rgb(r, g, b).
extern const CLI::Validator kColorArgument;

}  // namespace tintfolio
