#include "cli/check_command.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "base/cp932.h"
#include "base/errors.h"
#include "base/message_language.h"
#include "cli/palette_input.h"
#include "cli/terminal_text.h"
#include "color/lightness.h"
#include "palette/color_set_line.h"

namespace tintfolio {
namespace {

// How far, in L*, a set's step may lie from the palette's median before it is pointed out.
constexpr double kStepTolerance = 5;

std::string Number(double value) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.1f", value);
  return text.data();
}

// One set's tones: lightness in its own model and L*, both in percent, surface first.
struct SetLightness {
  std::size_t index;
  std::string name;  // UTF-8
  LightnessModel model;
  std::array<double, 3> own;
  std::array<double, 3> cie;
  double ShadowStep() const { return cie[1] - cie[0]; }
  double ShadeStep() const { return cie[2] - cie[1]; }
};

SetLightness LightnessOf(const ColorSet& set, std::size_t index) {
  SetLightness result{index, Cp932ToUtf8(set.name), set.lightness, {}, {}};
  const TColor tones[] = {set.surfaceColor, set.shadowColor, set.shadeColor};
  for (std::size_t tone = 0; tone < 3; ++tone) {
    result.own[tone] = 100 * Lightness(set.lightness, tones[tone]);
    result.cie[tone] = 100 * Lightness(LightnessModel::kCieLab, tones[tone]);
  }
  return result;
}

std::string Description(const SetLightness& set) {
  std::string text = std::string(LightnessModelName(set.model)) + ' ' + Number(set.own[0]) + ' ' +
                     Number(set.own[1]) + ' ' + Number(set.own[2]) + " L* " + Number(set.cie[0]) +
                     ' ' + Number(set.cie[1]) + ' ' + Number(set.cie[2]) + " steps " +
                     Number(set.ShadowStep()) + ' ' + Number(set.ShadeStep());
  return set.name.empty() ? text : text + ' ' + set.name;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// A step between two tones: its name in the output and in Japanese notes, and how a set has it.
struct Step {
  const char* name;
  const char* japanese;
  double (SetLightness::*of)() const;
};

constexpr Step kShadowStep{"shadow", "影", &SetLightness::ShadowStep};
constexpr Step kShadeStep{"shade", "陰", &SetLightness::ShadeStep};

// The step's median, range and spread over the palette, then a note for every set whose step
// lies more than kStepTolerance from the median.
void PrintSpread(const std::vector<SetLightness>& sets, const Step& step) {
  std::vector<double> steps;
  for (const SetLightness& set : sets) steps.push_back((set.*step.of)());
  const double median = Median(steps);
  const auto [lowest, highest] = std::minmax_element(steps.begin(), steps.end());
  std::cout << step.name << " step L* median " << Number(median) << " from " << Number(*lowest)
            << " to " << Number(*highest) << " spread " << Number(*highest - *lowest) << '\n';
  for (const SetLightness& set : sets) {
    const double away = (set.*step.of)() - median;
    if (std::abs(away) <= kStepTolerance) continue;
    const std::string which = "set " + std::to_string(set.index) +
                              (set.name.empty() ? "" : " (" + EscapeControls(set.name) + ")");
    std::cout << "note "
              << Localized(which + " の" + step.japanese + "の段差は中央値から " + Number(away) +
                               " L* 離れています",
                           which + ": its " + step.name + " step lies " + Number(away) +
                               " L* from the median")
              << '\n';
  }
}

// The spread of the sets that parse follows them also when a line does not.
void RunCheck(const std::string& path) {
  const InputPalette input = ReadInputPalette(path);
  std::vector<SetLightness> sets;
  const std::size_t failed = ListColorSets(input, [&sets](std::size_t index, const ColorSet& set) {
    sets.push_back(LightnessOf(set, index));
    return Description(sets.back());
  });
  if (!sets.empty()) {
    PrintSpread(sets, kShadowStep);
    PrintSpread(sets, kShadeStep);
  }
  RequireAllColorSetsRead(input, failed);
}

}  // namespace

void AddCheckCommand(CLI::App& app) {
  auto input = std::make_shared<std::string>();
  CLI::App* command = app.add_subcommand(
      "check",
      Localized(
          "パレットのカラーセットの明るさを調べます。カラーセットごとに 1 行:\n"
          "  set N MODEL 表面 影 陰 L* 表面 影 陰 steps 影の段差 陰の段差 NAME\n"
          "明るさはそのセットの基準 (MODEL) と CIE L* で、どちらも 0..100。段差は L* で、\n"
          "影は表面から、陰は影からの差です。続いて影と陰の段差それぞれの中央値と範囲\n"
          "(同じ光ならどのセットもほぼ同じ段差のはず) を示し、中央値から 5 L* を超えて\n"
          "離れたセットを note の行で示します。",
          "Check how light a palette's color sets are. One line per color set:\n"
          "  set N MODEL surface shadow shade L* surface shadow shade steps SHADOW SHADE NAME\n"
          "The lightness is in the set's own model (MODEL) and in CIE L*, both 0..100; the\n"
          "steps are in L*, the shadow's from the surface and the shade's from the shadow.\n"
          "Then the median and range of each step over the palette (the same light should\n"
          "darken every set by about the same step), and a note line for each set whose step\n"
          "lies more than 5 L* from the median."));
  command
      ->add_option("INPUT", *input, Localized("Tintfolio パレットファイル", "native palette file"))
      ->required();
  command->callback([input] { RunCheck(*input); });
}

}  // namespace tintfolio
