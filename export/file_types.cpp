#include "export/file_types.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

#include "base/file_format_names.h"
#include "export/aco_writer.h"
#include "export/ase_writer.h"
#include "export/bmp_writer.h"
#include "export/cls_writer.h"
#include "export/colors_writer.h"
#include "export/gpl_writer.h"
#include "export/kpl_writer.h"
#include "export/swatch_limits.h"

namespace tintfolio {
namespace {

template <std::string (*Writer)(const SwatchSequence&)>
std::string IgnoringName(const SwatchSequence& swatches, std::string_view) {
  return Writer(swatches);
}

// A type's entry: its names, and the writer and limit of its format.
constexpr FileType Entry(SaveType type, ExportWriter writer, std::size_t maxSwatches) {
  const std::string_view extension =
      std::ranges::find(kSaveTypeExtensions, type, &SaveTypeExtension::type)->extension;
  const FileFormatName& name = FileFormatNamed(extension);
  return {type, extension, name.dialogName, name.englishDialogName, writer, maxSwatches};
}

constexpr std::array<FileType, kSaveTypeExtensions.size()> kFileTypes = {{
    Entry(SaveType::kPalette, nullptr, kNoSwatchLimit),
    Entry(SaveType::kAco, &IgnoringName<&WriteAcoFile>, kMaxSixteenBitSwatches),
    Entry(SaveType::kAse, &IgnoringName<&WriteAseFile>, kMaxSixteenBitSwatches),
    Entry(SaveType::kColors, &IgnoringName<&WriteColorsFile>, kNoSwatchLimit),
    Entry(SaveType::kBmp, &IgnoringName<&WriteSwatchBitmap>, kMaxBitmapSwatches),
    Entry(SaveType::kGpl, &WriteGplFile, kNoSwatchLimit),
    Entry(SaveType::kKpl, &WriteKplFile, kMaxKplSwatches),
    Entry(SaveType::kCls, &WriteClsFile, kMaxClsSwatches),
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

}  // namespace

std::span<const FileType> SaveFileTypes() { return kFileTypes; }

const FileType* FileTypeOf(const std::filesystem::path& path) {
  const std::string_view extension = ExtensionOf(path.native());
  const auto found = std::ranges::find_if(kFileTypes, [extension](const FileType& type) {
    return SameIgnoringCase(extension, type.extension);
  });
  return found == kFileTypes.end() ? nullptr : &*found;
}

const FileType& FileTypeFor(SaveType type) {
  const auto found = std::ranges::find(kFileTypes, type, &FileType::type);
  if (found == kFileTypes.end()) throw std::invalid_argument("SaveType::kNone has no file type");
  return *found;
}

}  // namespace tintfolio
