#include "export/file_types.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

#include "base/errors.h"
#include "base/message_language.h"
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

// The first dialog name has no blank before its parenthesis; the others have one.
constexpr std::array<FileType, 8> kFileTypes = {{
    {SaveType::kPalette, ".tfp", "Tintfolioパレット(*.tfp)", "Tintfolio palette (*.tfp)", nullptr,
     kNoSwatchLimit},
    {SaveType::kAco, ".aco", "Photoshopスウォッチ (*.aco)", "Photoshop swatches (*.aco)",
     &IgnoringName<&WriteAcoFile>, kMaxSixteenBitSwatches},
    {SaveType::kAse, ".ase", "Adobeスウォッチ交換 (*.ase)", "Adobe swatch exchange (*.ase)",
     &IgnoringName<&WriteAseFile>, kMaxSixteenBitSwatches},
    {SaveType::kColors, ".colors", "Painterカラー設定 (*.colors)", "Painter color set (*.colors)",
     &IgnoringName<&WriteColorsFile>, kNoSwatchLimit},
    {SaveType::kBmp, ".bmp", "ビットマップイメージ (*.bmp)", "Bitmap image (*.bmp)",
     &IgnoringName<&WriteSwatchBitmap>, kMaxBitmapSwatches},
    {SaveType::kGpl, ".gpl", "GIMPパレット (*.gpl)", "GIMP palette (*.gpl)", &WriteGplFile,
     kNoSwatchLimit},
    {SaveType::kKpl, ".kpl", "Kritaパレット (*.kpl)", "Krita palette (*.kpl)", &WriteKplFile,
     kMaxKplSwatches},
    {SaveType::kCls, ".cls", "CLIP STUDIOカラーセット (*.cls)", "CLIP STUDIO color set (*.cls)",
     &WriteClsFile, kMaxClsSwatches},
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

std::string MessageName(const FileType& type) {
  return Localized(type.dialogName, type.englishDialogName);
}

void RequireSwatchLimit(std::size_t count, SaveType type) {
  const FileType& fileType = FileTypeFor(type);
  if (count <= fileType.maxSwatches) return;
  const std::string name = MessageName(fileType);
  const std::string most = std::to_string(fileType.maxSwatches);
  const std::size_t sets = fileType.maxSwatches / 3;
  const std::string mostSets = std::to_string(sets);
  // Where the most swatches are no whole number of sets, the sets hold fewer.
  const std::string setSwatches = sets * 3 == fileType.maxSwatches ? "" : std::to_string(sets * 3);
  const std::string swatches = std::to_string(count);
  throw FormatLimitError(
      Localized(name + " に書き出せるスウォッチは " + most + " 個 (カラーセット " + mostSets +
                    " 個" + (setSwatches.empty() ? "" : "、スウォッチ " + setSwatches + " 個") +
                    ") までです。このパレットは " + swatches + " 個です。",
                name + " can hold at most " + most + " swatches (" + mostSets + " color sets" +
                    (setSwatches.empty() ? "" : ", " + setSwatches + " swatches") +
                    "). This palette has " + swatches + "."));
}

}  // namespace tintfolio
