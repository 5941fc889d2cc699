#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string_view>

#include "import/swatch_list.h"

namespace tintfolio {

// A type of file that palettes can be imported from.
struct ImportType {
  std::string_view extension;  // with its ".", lower case
  // As in kFileFormatNames.
  const char* dialogName;
  const char* englishDialogName;
  SwatchReader reader;
};

// Every readable type, in the order a file dialog lists them.
std::span<const ImportType> ImportTypes();

// By the path's extension in any letter case; nullptr when it names no readable type.
const ImportType* ImportTypeOf(const std::filesystem::path& path);

// How many bytes from the start of a file ImportTypeOfContent looks at.
inline constexpr std::size_t kContentSignatureBytes = 128;

// By what the file holds: GIMP's first line, "ASEF", a zip archive whose first entry is a Krita
// palette's mimetype, "JASC-PAL", or the version word of Photoshop swatches. nullptr when the
// content shows no type (a list of hex colours and Painter colour sets have no mark).
const ImportType* ImportTypeOfContent(std::string_view bytes);

// The type to read a file as: the one its content shows, else the one its extension names;
// nullptr when neither does.
const ImportType* ImportTypeToRead(const std::filesystem::path& path, std::string_view bytes);

// ImportTypeToRead of the file at `path`, from its first bytes. Raises CannotOpenError when it
// cannot be read.
const ImportType* ImportTypeOfFile(const std::filesystem::path& path);

}  // namespace tintfolio
