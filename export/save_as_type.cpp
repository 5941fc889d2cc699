#include "export/save_as_type.h"

#include "base/file_io.h"

namespace tintfolio {

SaveType SaveTypeOf(const std::filesystem::path& path) {
  const FileType* fileType = FileTypeOf(path);
  return fileType == nullptr ? SaveType::kNone : fileType->type;
}

std::string ExportBytes(const FileType& type, const PaletteFile& palette,
                        std::string_view paletteName) {
  return type.writer(BuildSwatchSequence(palette.lines), paletteName);
}

void SaveAsType(const std::filesystem::path& path, const PaletteFile& palette) {
  const FileType* fileType = FileTypeOf(path);
  if (fileType != nullptr && fileType->type == SaveType::kPalette) {
    return ReplaceFile(path, WritePaletteFile(palette));
  }
  if (fileType == nullptr) {
    BuildSwatchSequence(palette.lines);  // for the errors it raises
    return;
  }
  ReplaceFile(path, ExportBytes(*fileType, palette, path.stem().string()));
}

}  // namespace tintfolio
