#pragma once

#include <filesystem>
#include <span>
#include <string_view>

#include "import/swatch_list.h"

namespace tintfolio {

// A type of file that palettes can be imported from.
struct ImportType {
  std::string_view extension;   // with its ".", lower case
  std::string_view dialogName;  // "description (*.ext)", as a file dialog lists it
  SwatchReader reader;
};

// Every readable type, in the order a file dialog lists them.
std::span<const ImportType> ImportTypes();

// By the path's extension in any letter case; nullptr when it names no readable type.
const ImportType* ImportTypeOf(const std::filesystem::path& path);

}  // namespace tintfolio
