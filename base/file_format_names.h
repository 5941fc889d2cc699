#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace tintfolio {

// How the file dialogs and the messages name a palette file format: the one table for saving,
// exporting and importing, in the editor and on the command line.
struct FileFormatName {
  // Lower case, with its dot: ".aco".
  std::string_view extension;
  // "description (*.ext)" as a file dialog lists it, in Japanese and in English.
  const char* dialogName;
  const char* englishDialogName;
};

// The native palette file's name has no blank before its parenthesis; the others have one.
inline constexpr std::array<FileFormatName, 10> kFileFormatNames = {{
    {".tfp", "Tintfolioパレット(*.tfp)", "Tintfolio palette (*.tfp)"},
    {".aco", "Photoshopスウォッチ (*.aco)", "Photoshop swatches (*.aco)"},
    {".ase", "Adobeスウォッチ交換 (*.ase)", "Adobe swatch exchange (*.ase)"},
    {".colors", "Painterカラー設定 (*.colors)", "Painter color set (*.colors)"},
    {".bmp", "ビットマップイメージ (*.bmp)", "Bitmap image (*.bmp)"},
    {".gpl", "GIMPパレット (*.gpl)", "GIMP palette (*.gpl)"},
    {".kpl", "Kritaパレット (*.kpl)", "Krita palette (*.kpl)"},
    {".cls", "CLIP STUDIOカラーセット (*.cls)", "CLIP STUDIO color set (*.cls)"},
    {".hex", "16進カラーリスト (*.hex)", "Hex color list (*.hex)"},
    {".pal", "JASCパレット (*.pal)", "JASC palette (*.pal)"},
}};

// The entry of an extension the table holds; a constant expression for tables built from it.
constexpr const FileFormatName& FileFormatNamed(std::string_view extension) {
  return *std::ranges::find(kFileFormatNames, extension, &FileFormatName::extension);
}

// The format's dialog name in the message language.
std::string DialogNameInMessageLanguage(const FileFormatName& format);

}  // namespace tintfolio
