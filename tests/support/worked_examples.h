#pragma once

#include <string>

namespace tintfolio {

// One colour set named "a": surface (255, 128, 0), shadow (128, 64, 0), shade (64, 32, 0).
// These are the files it exports to, each built from the formats' published layouts.

// Its line in a palette list.
extern const std::string kExampleLine;

std::string ExampleAcoFile();
std::string ExampleAseFile();
std::string ExampleColorsFile();
std::string ExampleBitmap();

}  // namespace tintfolio
