#pragma once

#include <CLI/CLI.hpp>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "color/tones.h"
#include "palette/color_set_line.h"

namespace tintfolio {

// What the commands that make colour sets of bare colours take alike: the six shading numbers
// each colour's shadow and shade are derived with, the lightness model the tones match, and
// whether the colour sets go after those of the output palette instead of replacing it.
struct ColorSetOptions {
  std::array<std::string, 6> shading;  // as typed; empty for those not given
  LightnessModel lightness = LightnessModel::kClassic;
  bool append = false;

  // The editor's start values, with the shading numbers given in their place.
  ToneParams Shading() const;
};

// The six shading options (--shadow-ratio, ...), --lightness and --append, bound to `options`.
void AddColorSetOptions(CLI::App& command, ColorSetOptions& options);

// Raises CLI::ValidationError naming `path` unless it names a native palette file (.tfp).
void CheckPaletteOutputName(const std::string& path);

// Replaces the native palette file at `path`, in one step, by one of these colour sets, or with
// `append` by the palette it holds with these colour sets after its own; `beforeReplacing` runs
// once the new file is ready and before it takes the old one's place. Raises what
// ReadInputPalette, RequireReadableSize, `beforeReplacing` and ReplaceFile raise, leaving the
// file as it was. Once written, the copies kept up to date from it are sent again.
void WriteColorSets(const std::string& path, const std::vector<ColorSet>& sets, bool append,
                    const std::function<void()>& beforeReplacing = {});

}  // namespace tintfolio
