#include "export/save_as_type.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "base/file_io.h"
#include "export/aco_writer.h"
#include "export/ase_writer.h"
#include "export/bmp_writer.h"
#include "export/colors_writer.h"
#include "export/gpl_writer.h"

namespace tintfolio {
namespace {

using ExportWriter = std::string (*)(const SwatchSequence&, const std::filesystem::path&);

struct FileType {
  std::string_view extension;
  SaveType type;
  ExportWriter exportWriter;  // none for the native file
};

// The palette named in a GIMP palette is the file's name without its extension.
std::string WriteGplFileNamedAfter(const SwatchSequence& swatches,
                                   const std::filesystem::path& path) {
  return WriteGplFile(swatches, path.stem().string());
}

template <std::string (*Writer)(const SwatchSequence&)>
std::string IgnoringPath(const SwatchSequence& swatches, const std::filesystem::path&) {
  return Writer(swatches);
}

constexpr std::array<FileType, 6> kFileTypes = {{
    {".tfp", SaveType::kPalette, nullptr},
    {".aco", SaveType::kAco, &IgnoringPath<&WriteAcoFile>},
    {".ase", SaveType::kAse, &IgnoringPath<&WriteAseFile>},
    {".colors", SaveType::kColors, &IgnoringPath<&WriteColorsFile>},
    {".bmp", SaveType::kBmp, &IgnoringPath<&WriteSwatchBitmap>},
    {".gpl", SaveType::kGpl, &WriteGplFileNamedAfter},
}};

std::string_view ExtensionOf(std::string_view path) {
  const std::size_t last = path.find_last_of(".\\:/");
  if (last == std::string_view::npos || path[last] != '.') return {};
  return path.substr(last);
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

const FileType* FileTypeOf(const std::filesystem::path& path) {
  const std::string_view extension = ExtensionOf(path.native());
  const auto found = std::ranges::find_if(kFileTypes, [extension](const FileType& type) {
    return SameIgnoringCase(extension, type.extension);
  });
  return found == kFileTypes.end() ? nullptr : &*found;
}

}  // namespace

SaveType SaveTypeOf(const std::filesystem::path& path) {
  const FileType* fileType = FileTypeOf(path);
  return fileType == nullptr ? SaveType::kNone : fileType->type;
}

void SaveAsType(const std::filesystem::path& path, const PaletteFile& palette) {
  const FileType* fileType = FileTypeOf(path);
  if (fileType != nullptr && fileType->type == SaveType::kPalette) {
    return ReplaceFile(path, WritePaletteFile(palette));
  }
  const SwatchSequence swatches = BuildSwatchSequence(palette.lines);
  if (fileType != nullptr) ReplaceFile(path, fileType->exportWriter(swatches, path));
}

}  // namespace tintfolio
