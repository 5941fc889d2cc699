#pragma once

#include <CLI/CLI.hpp>

#include "color/lightness.h"

namespace tintfolio {

// --lightness classic|oklab|cielab: the lightness model the tones match, bound to `model`.
void AddLightnessOption(CLI::App& command, LightnessModel& model);

}  // namespace tintfolio
