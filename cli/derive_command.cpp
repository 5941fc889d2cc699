#include "cli/derive_command.h"

#include <array>
#include <iostream>
#include <memory>
#include <string>

#include "base/message_language.h"
#include "cli/lightness_option.h"
#include "cli/number_argument.h"
#include "color/tones.h"

namespace tintfolio {
namespace {

struct DeriveArguments {
  std::array<std::string, 9> words;
  bool anyFiniteValue = false;
  LightnessModel lightness = LightnessModel::kClassic;
};

// What each parameter is, its unit and the range of its slider in the window.
struct Parameter {
  const char* name;
  int lowest;
  int highest;
  const char* japanese;
  const char* english;
};

constexpr std::array<Parameter, 9> kParameters = {{
    {"SURFACE_Y", 0, 1, "表面の輝度。0..1 の割合 (ウィンドウではパーセント)",
     "surface luminance, a fraction 0..1 (the window shows percent)"},
    {"SHADOW_Y_RATIO", 0, 1, "表面の輝度に対する影の輝度の比。0..1 の割合",
     "shadow luminance per surface luminance, a fraction 0..1"},
    {"SHADE_Y_RATIO", 0, 1, "影の輝度に対する陰の輝度の比。0..1 の割合",
     "shade luminance per shadow luminance, a fraction 0..1"},
    {"SURFACE_HUE", 0, 360, "表面の色相。度で 0..360", "surface hue in degrees, 0..360"},
    {"SHADOW_HUE_OFFSET", -180, 180, "影の色相から表面の色相を引いた差。度で -180..180",
     "shadow hue minus surface hue in degrees, -180..180"},
    {"SHADE_HUE_OFFSET", -180, 180, "陰の色相から影の色相を引いた差。度で -180..180",
     "shade hue minus shadow hue in degrees, -180..180"},
    {"SURFACE_SAT", 0, 1, "表面の彩度。0..1 の割合 (ウィンドウではパーセント)",
     "surface saturation, a fraction 0..1 (the window shows percent)"},
    {"SHADOW_SAT_OFFSET", -1, 1, "影の彩度から表面の彩度を引いた差。-1..1 の割合",
     "shadow saturation minus surface saturation, a fraction -1..1"},
    {"SHADE_SAT_OFFSET", -1, 1, "陰の彩度から影の彩度を引いた差。-1..1 の割合",
     "shade saturation minus shadow saturation, a fraction -1..1"},
}};

// The wheel and the pickup can store values beyond the sliders, so a palette may hold them; a
// caller who means such a value says so with --free.
void RequireSliderRanges(const DeriveArguments& arguments) {
  for (std::size_t i = 0; i < kParameters.size(); ++i) {
    const Parameter& parameter = kParameters[i];
    const std::string reason =
        OutOfRangeReason(arguments.words[i], parameter.lowest, parameter.highest);
    if (reason.empty()) continue;
    throw CLI::ValidationError(
        parameter.name, reason + Localized(" (--free を付ければ有限の数ならどれでも受け付けます)",
                                           " (with --free, any finite number is taken)"));
  }
}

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

}  // namespace

void PrintDerivedTones(const ToneParams& params, LightnessModel lightness) {
  const DerivedTones tones = DeriveTones(params, lightness);
  PrintTone("surface", tones[kSurface]);
  PrintTone("shadow", tones[kShadow]);
  PrintTone("shade", tones[kShade]);
}

void AddDeriveCommand(CLI::App& app) {
  auto arguments = std::make_shared<DeriveArguments>();
  CLI::App* command = app.add_subcommand(
      "derive",
      Localized(
          "9 つの色調パラメーターから表面・影・陰の色を求めます。\n"
          "色ごとに NAME R G B GREY の 1 行を出力します。GREY はその色の輝度 (--lightness\n"
          "の明るさ) の段階です。\n"
          "輝度・比・彩度は、ウィンドウがパーセントで示す値を割合で指定します (95% なら\n"
          "0.95)。範囲はウィンドウのスライダーのもので、--free を付ければ有限の数ならどれでも\n"
          "受け付けます。",
          "Derive the surface, shadow and shade of nine tone parameters.\n"
          "Prints one line per tone: NAME R G B GREY, where GREY is the level of the tone's "
          "luminance\n(its lightness under --lightness).\n"
          "Luminances, ratios and saturations are fractions where the window shows percent "
          "(0.95\nfor 95%). The ranges are those of the window's sliders; with --free, any "
          "finite number\nis taken."));
  for (std::size_t i = 0; i < kParameters.size(); ++i) {
    const Parameter& parameter = kParameters[i];
    command
        ->add_option(parameter.name, arguments->words[i],
                     Localized(parameter.japanese, parameter.english))
        ->required()
        ->check(kNumberArgument);
  }
  command->add_flag("--free", arguments->anyFiniteValue,
                    Localized("スライダーの範囲の外の値も受け付けます",
                              "take values outside the sliders' ranges too"));
  AddLightnessOption(*command, arguments->lightness);
  command->callback([arguments] {
    if (!arguments->anyFiniteValue) RequireSliderRanges(*arguments);
    PrintDerivedTones(ParamsFrom(*arguments), arguments->lightness);
  });
}

}  // namespace tintfolio
