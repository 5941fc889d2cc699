#pragma once

#include <CLI/CLI.hpp>

#include "color/tones.h"

namespace tintfolio {

// tintfolio-cli derive: the three tones of nine tone parameters.
void AddDeriveCommand(CLI::App& app);

// The lines `derive` prints for these parameters: NAME R G B GREY for the surface, the shadow and
// the shade, matching the lightness of `lightness`.
void PrintDerivedTones(const ToneParams& params, LightnessModel lightness);

}  // namespace tintfolio
