#include "cli/match_command.h"

#include <charconv>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "base/message_language.h"
#include "cli/derive_command.h"
#include "cli/lightness_option.h"
#include "color/color_text.h"
#include "color/nearest_tone.h"

namespace tintfolio {
namespace {

const CLI::Validator kColorArgument(
    [](std::string& word) -> std::string {
      if (ParseColorText(word)) return {};
      const std::string quoted = "'" + word + "'";
      return Localized(
          quoted + " は色ではありません: #RRGGBB, RRGGBB, rgb(r, g, b) のいずれかで書きます",
          quoted + " is not a color: write #RRGGBB, RRGGBB or rgb(r, g, b)");
    },
    "COLOR", "COLOR");

// The shortest text that reads back as exactly this float, so that `derive` of the printed
// numbers derives the very tones printed.
std::string ExactText(float value) {
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return std::string(text, end);
}

void PrintParams(const ToneParams& p) {
  const float values[] = {p.surfaceY,   p.shadowYRatio,    p.shadeYRatio,
                          p.surfaceHue, p.shadowHueOffset, p.shadeHueOffset,
                          p.surfaceSat, p.shadowSatOffset, p.shadeSatOffset};
  std::string line;
  for (const float value : values) line += (line.empty() ? "" : " ") + ExactText(value);
  std::cout << line << '\n';
}

struct MatchArguments {
  std::vector<std::string> colors;
  LightnessModel lightness = LightnessModel::kClassic;
};

// Each colour given sets its tone, in order; the tones not given keep the editor's start values.
void RunMatch(const MatchArguments& arguments) {
  constexpr ToneIndex kTones[] = {kSurface, kShadow, kShade};
  ToneParams params;
  for (std::size_t i = 0; i < arguments.colors.size(); ++i) {
    params = FindNearestTone(params, kTones[i], *ParseColorText(arguments.colors[i]),
                             arguments.lightness)
                 .params;
  }
  PrintParams(params);
  PrintDerivedTones(params, arguments.lightness);
}

}  // namespace

void AddMatchCommand(CLI::App& app) {
  auto arguments = std::make_shared<MatchArguments>();
  CLI::App* command = app.add_subcommand(
      "match",
      Localized(
          "表面 (と影、陰) がそれぞれ指定した色にできるだけ近くなる色調パラメーターを求めます。\n"
          "1 行目に 9 つのパラメーターを derive の順に、続いて derive と同じ 3 行を出力します。\n"
          "色は #RRGGBB, RRGGBB, rgb(r, g, b) のいずれかで書きます。指定しない影と陰は\n"
          "エディターの初期値のままです。",
          "Find the tone parameters whose surface (and shadow, and shade) come as near to the\n"
          "given colors as the search grid allows. Prints the nine parameters on one line in\n"
          "derive's order, then the three lines derive prints for them. Colors are #RRGGBB,\n"
          "RRGGBB or rgb(r, g, b); a shadow or shade not given keeps the editor's start values."));
  command
      ->add_option("SURFACE [SHADOW [SHADE]]", arguments->colors,
                   Localized("表面の色、影の色、陰の色 (影と陰は省略できます)",
                             "the surface's color, then the shadow's and the shade's, which may "
                             "be left out"))
      ->required()
      ->expected(1, 3)
      ->check(kColorArgument);
  AddLightnessOption(*command, arguments->lightness);
  command->callback([arguments] { RunMatch(*arguments); });
}

}  // namespace tintfolio
