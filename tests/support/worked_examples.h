#pragma once

#include <string>

#include "export/file_types.h"

namespace tintfolio {

// One colour set named "a": surface (255, 128, 0), shadow (128, 64, 0), shade (64, 32, 0).
// These are the files it exports to, each built from the formats' published layouts.

// "パレットカラーセット" in code page 932, the name of every slot line.
extern const std::string kSlotName;

// The line of a slot that holds the defaults.
extern const std::string kDefaultSlotLine;

// Its line in a palette list.
extern const std::string kExampleLine;

// A native file of it: a silver background, the default slots and the one line, in CR LF.
std::string ExamplePaletteFile();

std::string ExampleAcoFile();
std::string ExampleAseFile();
std::string ExampleColorsFile();
std::string ExampleBitmap();

// As a GIMP palette whose file is named `paletteName` plus its extension.
std::string ExampleGplFile(const std::string& paletteName);

// As a CLIP STUDIO colour set whose file is named `setName` (ASCII) plus its extension.
std::string ExampleClsFile(const std::string& setName);

// The "colorset.xml" of a Krita palette whose file is named `paletteName` plus its extension,
// and the whole palette as ZipListing shows it.
std::string ExampleKplColorSetXml(const std::string& paletteName);
std::string ExampleKplListing(const std::string& paletteName);

// The example as `type`, in a file named `paletteName` plus its extension, in the form that
// ExportForComparison gives.
std::string ExampleForComparison(SaveType type, const std::string& paletteName);

}  // namespace tintfolio
