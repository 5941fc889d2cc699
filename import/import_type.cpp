#include "import/import_type.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "import/aco_reader.h"
#include "import/ase_reader.h"
#include "import/colors_reader.h"
#include "import/gpl_reader.h"
#include "import/hex_reader.h"
#include "import/jasc_pal_reader.h"
#include "import/kpl_reader.h"

namespace tintfolio {
namespace {

constexpr std::array<ImportType, 7> kImportTypes = {{
    {".gpl", "GIMPパレット (*.gpl)", &ReadGplFile},
    {".ase", "Adobeスウォッチ交換 (*.ase)", &ReadAseFile},
    {".aco", "Photoshopスウォッチ (*.aco)", &ReadAcoFile},
    {".colors", "Painterカラー設定 (*.colors)", &ReadColorsFile},
    {".kpl", "Kritaパレット (*.kpl)", &ReadKplFile},
    {".hex", "16進カラーリスト (*.hex)", &ReadHexFile},
    {".pal", "JASCパレット (*.pal)", &ReadJascPalFile},
}};

std::string LowerCase(std::string text) {
  std::ranges::transform(text, text.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

std::span<const ImportType> ImportTypes() { return kImportTypes; }

const ImportType* ImportTypeOf(const std::filesystem::path& path) {
  const std::string extension = LowerCase(path.extension().string());
  const auto found = std::ranges::find(kImportTypes, extension, &ImportType::extension);
  return found == kImportTypes.end() ? nullptr : &*found;
}

}  // namespace tintfolio
