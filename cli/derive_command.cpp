#include "cli/derive_command.h"

#include <array>
#include <iostream>
#include <memory>

#include "cli/number_argument.h"
#include "color/tones.h"

namespace tintfolio {
namespace {

struct DeriveArguments {
  std::array<std::string, 9> words;
};

constexpr std::array<const char*, 9> kParameterNames = {
    "SURFACE_Y",   "SHADOW_Y_RATIO",    "SHADE_Y_RATIO",
    "SURFACE_HUE", "SHADOW_HUE_OFFSET", "SHADE_HUE_OFFSET",
    "SURFACE_SAT", "SHADOW_SAT_OFFSET", "SHADE_SAT_OFFSET"};

ToneParams ParamsFrom(const DeriveArguments& arguments) {
  std::array<float, 9> values{};
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = ToFloat(arguments.words[i]);
  return {values[0], values[1], values[2], values[3], values[4],
          values[5], values[6], values[7], values[8]};
}

void PrintTone(const char* name, const DerivedTone& tone) {
  const TColor color = ColorFromRgb(tone.color);
  std::cout << name << ' ' << RedOf(color) << ' ' << GreenOf(color) << ' ' << BlueOf(color)
            << ' ' << (UnitToLevel(tone.y) & 0xFF) << '\n';
}

void RunDerive(const DeriveArguments& arguments) {
  const DerivedTones tones = DeriveTones(ParamsFrom(arguments));
  PrintTone("surface", tones[kSurface]);
  PrintTone("shadow", tones[kShadow]);
  PrintTone("shade", tones[kShade]);
}

}  // namespace

void AddDeriveCommand(CLI::App& app) {
  auto arguments = std::make_shared<DeriveArguments>();
  CLI::App* command = app.add_subcommand(
      "derive",
      "Derive the surface, shadow and shade of nine tone parameters.\n"
      "Prints one line per tone: NAME R G B GREY, where GREY is the level of the tone's "
      "luminance.");
  for (std::size_t i = 0; i < kParameterNames.size(); ++i) {
    command->add_option(kParameterNames[i], arguments->words[i])
        ->required()
        ->check(kNumberArgument);
  }
  command->callback([arguments] { RunDerive(*arguments); });
}

}  // namespace tintfolio
