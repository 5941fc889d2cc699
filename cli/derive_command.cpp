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

struct Parameter {
  const char* name;
  const char* description;  // what it is, its unit and the range of its slider in the window
};

constexpr std::array<Parameter, 9> kParameters = {{
    {"SURFACE_Y", "surface luminance, a fraction 0..1 (the window shows percent)"},
    {"SHADOW_Y_RATIO", "shadow luminance per surface luminance, a fraction 0..1"},
    {"SHADE_Y_RATIO", "shade luminance per shadow luminance, a fraction 0..1"},
    {"SURFACE_HUE", "surface hue in degrees, 0..360"},
    {"SHADOW_HUE_OFFSET", "shadow hue minus surface hue in degrees, -180..180"},
    {"SHADE_HUE_OFFSET", "shade hue minus shadow hue in degrees, -180..180"},
    {"SURFACE_SAT", "surface saturation, a fraction 0..1 (the window shows percent)"},
    {"SHADOW_SAT_OFFSET", "shadow saturation minus surface saturation, a fraction -1..1"},
    {"SHADE_SAT_OFFSET", "shade saturation minus shadow saturation, a fraction -1..1"},
}};

ToneParams ParamsFrom(const DeriveArguments& arguments) {
  std::array<float, 9> values{};
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = ToFloat(arguments.words[i]);
  return {values[0], values[1], values[2], values[3], values[4],
          values[5], values[6], values[7], values[8]};
}

void PrintTone(const char* name, const DerivedTone& tone) {
  const TColor color = ColorFromRgb(tone.color);
  std::cout << name << ' ' << RedOf(color) << ' ' << GreenOf(color) << ' ' << BlueOf(color) << ' '
            << (UnitToLevel(tone.y) & 0xFF) << '\n';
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
      "luminance.\n"
      "Luminances, ratios and saturations are fractions where the window shows percent (0.95\n"
      "for 95%). The ranges are those of the window's sliders; any finite number is taken.");
  for (std::size_t i = 0; i < kParameters.size(); ++i) {
    command->add_option(kParameters[i].name, arguments->words[i], kParameters[i].description)
        ->required()
        ->check(kNumberArgument);
  }
  command->callback([arguments] { RunDerive(*arguments); });
}

}  // namespace tintfolio
