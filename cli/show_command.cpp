#include "cli/show_command.h"

#include <array>
#include <cstdio>
#include <iostream>
#include <memory>

#include "base/cp932.h"
#include "base/errors.h"
#include "cli/palette_input.h"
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

std::string SetDescription(const std::string& line) {
  try {
    const ColorSet set = ParseColorSet(line);
    const std::string name = set.name.empty() ? "" : ' ' + Cp932ToUtf8(set.name);
    return Levels(set.surfaceColor) + ' ' + Levels(set.shadowColor) + ' ' + Levels(set.shadeColor) +
           name;
  } catch (const ConversionError& error) {
    return std::string("error ") + error.what();
  }
}

void RunShow(const std::string& input) {
  const PaletteFile palette = ReadInputPalette(input);
  std::cout << "background " << RedOf(palette.background) << ' ' << GreenOf(palette.background)
            << ' ' << BlueOf(palette.background) << '\n';
  for (std::size_t i = 0; i < palette.schemeSlots.size(); ++i) {
    const SchemeSlot& slot = palette.schemeSlots[i];
    std::cout << "slot " << i << ' ' << Hex(slot.surfaceColor) << ' ' << Hex(slot.shadowColor)
              << ' ' << Hex(slot.shadeColor) << '\n';
  }
  for (std::size_t i = 0; i < palette.lines.size(); ++i) {
    std::cout << "set " << i << ' ' << SetDescription(palette.lines[i]) << '\n';
  }
}

}  // namespace

void AddShowCommand(CLI::App& app) {
  auto input = std::make_shared<std::string>();
  CLI::App* command = app.add_subcommand(
      "show",
      "List what a native palette file (.tfp) holds:\n"
      "  background R G B\n"
      "  slot N 0xSURFACE 0xSHADOW 0xSHADE   (each of the six slots, colors as 0x00BBGGRR)\n"
      "  set N R,G,B R,G,B R,G,B NAME        (each color set: surface, shadow, shade)\n"
      "A color-set line that does not parse is listed as 'set N error MESSAGE'.");
  command->add_option("INPUT", *input, "native palette file")->required();
  command->callback([input] { RunShow(*input); });
}

}  // namespace tintfolio
