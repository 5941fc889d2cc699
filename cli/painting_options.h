#pragma once

#include <CLI/CLI.hpp>
#include <string>

#include "picture/color_vision.h"
#include "picture/shading_masks.h"

namespace tintfolio {

// How the commands that paint colour sets on a shading picture paint them, as given.
struct PaintingArguments {
  std::string lower;
  std::string upper;
  bool hard = false;
  std::string vision = "normal";
};

// Adds --lower and --upper (the thresholds, as fractions), --hard (no gradient between the
// tones) and --vision normal|protan|deutan|tritan.
void AddPaintingOptions(CLI::App& command, PaintingArguments& arguments);

// Adds the two required arguments: the native palette file to paint and the PNG to write.
void AddPaletteAndPngArguments(CLI::App& command, std::string& palette, std::string& output);

ShadingThresholds ThresholdsOf(const PaintingArguments& arguments);
// The colour vision --vision names; the option has checked the name.
ColorVision VisionOf(const PaintingArguments& arguments);

}  // namespace tintfolio
