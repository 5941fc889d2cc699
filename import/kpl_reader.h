#pragma once

#include "import/swatch_list.h"

namespace tintfolio {

// A Krita palette: a zip archive whose colorset.xml holds a ColorSet element with
// ColorSetEntry children and Group elements of further entries. The entries outside groups
// come first, then each group's in file order; within each, the entries go by their Position
// (row, then column), those without one last. Colours given as RGB, sRGB or Gray are taken as
// they are, CMYK, Lab and XYZ converted (and noted), other models left out (and noted). A channel
// must be a number a 32-bit float holds, as Krita keeps it. colorset.xml is read as it unpacks,
// so that the reader stops at the first problem: past kMaxImportColors entries, or at an entity
// declaration, which no palette has and which could make a small file expand to gigabytes.
SwatchList ReadKplFile(std::string_view bytes, const std::string& fileName);

}  // namespace tintfolio
