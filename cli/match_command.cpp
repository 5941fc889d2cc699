#include "cli/match_command.h"

#include <charconv>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/message_language.h"
#include "cli/color_argument.h"
#include "cli/derive_command.h"
#include "cli/lightness_option.h"
#include "color/color_text.h"
#include "color/nearest_tone.h"

namespace tintfolio {
namespace {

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

// A shadow or shade is a ratio of the tone before it: after a black one, no ratio gives it any
// light.
bool UnreachableAfterBlack(const ToneParams& params, ToneIndex tone, const NearestTone& nearest) {
  return tone != kSurface && DeriveToneTargets(params)[tone - 1].y == 0 &&
         nearest.given != nearest.reached;
}

std::string UnreachableText(ToneIndex tone, const NearestTone& nearest) {
  constexpr const char* kJapaneseNames[] = {"表面", "影", "陰"};
  constexpr const char* kEnglishNames[] = {"surface", "shadow", "shade"};
  const std::string given = HexColorText(nearest.given);
  const std::string reached = HexColorText(nearest.reached);
  return Localized(std::string(kJapaneseNames[tone]) + " " + given + " は " + reached +
                       " にしかなりません (前の色調が黒で、割合では明るくできません)",
                   std::string("the ") + kEnglishNames[tone] + " " + given + " came out " +
                       reached + " (the tone before it is black, which no ratio makes lighter)");
}

struct MatchArguments {
  std::vector<std::string> colors;
  LightnessModel lightness = LightnessModel::kClassic;
};

// Each colour given sets its tone, in order; the tones not given keep the editor's start values.
// Tones that could not be reached are named after the output, with exit status 1.
void RunMatch(const MatchArguments& arguments) {
  constexpr ToneIndex kTones[] = {kSurface, kShadow, kShade};
  ToneParams params;
  std::string unreachable;
  for (std::size_t i = 0; i < arguments.colors.size(); ++i) {
    const NearestTone nearest = FindNearestTone(
        params, kTones[i], *ParseColorText(arguments.colors[i]), arguments.lightness);
    if (UnreachableAfterBlack(params, kTones[i], nearest)) {
      unreachable += (unreachable.empty() ? "" : "; ") + UnreachableText(kTones[i], nearest);
    }
    params = nearest.params;
  }
  PrintParams(params);
  PrintDerivedTones(params, arguments.lightness);
  if (!unreachable.empty()) throw Error(unreachable);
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
