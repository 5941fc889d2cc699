#include "cli/show_command.h"

#include <array>
#include <cstdio>
#include <iostream>
#include <memory>

#include "base/cp932.h"
#include "base/errors.h"
#include "base/message_language.h"
#include "cli/palette_input.h"
#include "cli/terminal_text.h"
#include "palette/color_set_line.h"

namespace tintfolio {
namespace {

std::string Hex(TColor color) {
  std::array<char, 11> text{};
  std::snprintf(text.data(), text.size(), "0x%08X", color);
  return text.data();
}

std::string Levels(TColor color) {
  return std::to_string(RedOf(color)) + ',' + std::to_string(GreenOf(color)) + ',' +
         std::to_string(BlueOf(color));
}

// " lightness=oklab" for a set that is not classic, nothing for one that is.
std::string LightnessText(LightnessModel model) {
  if (model == LightnessModel::kClassic) return {};
  return " lightness=" + std::string(LightnessModelName(model));
}

std::string SetDescription(const ColorSet& set) {
  const std::string name = set.name.empty() ? "" : ' ' + Cp932ToUtf8(set.name);
  return Levels(set.surfaceColor) + ' ' + Levels(set.shadowColor) + ' ' + Levels(set.shadeColor) +
         LightnessText(set.lightness) + name;
}

void RunShow(const std::string& path) {
  const InputPalette input = ReadInputPalette(path);
  const PaletteFile& palette = input.palette;
  std::cout << "background " << RedOf(palette.background) << ' ' << GreenOf(palette.background)
            << ' ' << BlueOf(palette.background) << '\n';
  for (std::size_t i = 0; i < palette.schemeSlots.size(); ++i) {
    const SchemeSlot& slot = palette.schemeSlots[i];
    std::cout << "slot " << i << ' ' << Hex(slot.surfaceColor) << ' ' << Hex(slot.shadowColor)
              << ' ' << Hex(slot.shadeColor) << LightnessText(slot.lightness) << '\n';
  }
  RequireAllColorSetsRead(input, ListColorSets(input, [](std::size_t, const ColorSet& set) {
                            return SetDescription(set);
                          }));
}

}  // namespace

void AddShowCommand(CLI::App& app) {
  auto input = std::make_shared<std::string>();
  CLI::App* command = app.add_subcommand(
      "show",
      Localized(
          "Tintfolio パレットファイル (.tfp) の中身を一覧にします:\n"
          "  background R G B\n"
          "  slot N 0xSURFACE 0xSHADOW 0xSHADE   (6 つのスロットそれぞれ。色は 0x00BBGGRR)\n"
          "  set N R,G,B R,G,B R,G,B NAME        (カラーセットそれぞれ: 表面、影、陰)\n"
          "明るさの基準が輝度でないスロットとカラーセットは、色のあとに lightness=oklab\n"
          "または lightness=cielab を示します。\n"
          "読み取れないカラーセットの行は 'set N error MESSAGE' と示し、MESSAGE でファイルの\n"
          "何行目かを伝えます。そのときは全部を一覧にしたあと、終了ステータスを 1 にします。\n"
          "名前の中の制御文字は \\x1b のようにエスケープして示します。",
          "List what a native palette file (.tfp) holds:\n"
          "  background R G B\n"
          "  slot N 0xSURFACE 0xSHADOW 0xSHADE   (each of the six slots, colors as 0x00BBGGRR)\n"
          "  set N R,G,B R,G,B R,G,B NAME        (each color set: surface, shadow, shade)\n"
          "A slot or set whose tones match another lightness than luma shows lightness=oklab or\n"
          "lightness=cielab after its colors.\n"
          "A color-set line that does not parse is listed as 'set N error MESSAGE', the message\n"
          "naming its line in the file, and makes the exit status 1 once all are listed.\n"
          "Control characters in names are shown escaped, as \\x1b."));
  command
      ->add_option("INPUT", *input, Localized("Tintfolio パレットファイル", "native palette file"))
      ->required();
  command->callback([input] { RunShow(*input); });
}

}  // namespace tintfolio
