#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tintfolio {

// The file types a palette can be saved as; kNone for a path whose extension names none.
enum class SaveType { kNone, kPalette, kAco, kAse, kColors, kBmp, kGpl, kKpl, kCls };

struct SaveTypeExtension {
  SaveType type;
  std::string_view extension;  // lower case, with its dot, as in kFileFormatNames
};

// Every type, in the order the save dialog offers them; the native palette file comes first.
inline constexpr std::array<SaveTypeExtension, 8> kSaveTypeExtensions = {{
    {SaveType::kPalette, ".tfp"},
    {SaveType::kAco, ".aco"},
    {SaveType::kAse, ".ase"},
    {SaveType::kColors, ".colors"},
    {SaveType::kBmp, ".bmp"},
    {SaveType::kGpl, ".gpl"},
    {SaveType::kKpl, ".kpl"},
    {SaveType::kCls, ".cls"},
}};

// The dialog name of a type other than kNone in the message language.
std::string MessageName(SaveType type);

// Raises FormatLimitError, naming the type as the save dialog does, when `count` swatches are
// more than the `most` its format's fields can describe.
void RequireSwatchLimit(std::size_t count, std::size_t most, SaveType type);

}  // namespace tintfolio
