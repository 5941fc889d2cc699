#include "cli/painting_options.h"

#include <map>

#include "base/message_language.h"
#include "cli/number_argument.h"

namespace tintfolio {
namespace {

const std::map<std::string, ColorVision> kVisionNames{{"normal", ColorVision::kNormal},
                                                      {"protan", ColorVision::kProtan},
                                                      {"deutan", ColorVision::kDeutan},
                                                      {"tritan", ColorVision::kTritan}};

CLI::Validator VisionArgument() {
  return CLI::Validator(
      [](std::string& word) -> std::string {
        if (kVisionNames.contains(word)) return {};
        const std::string quoted = "'" + word + "'";
        return Localized(quoted +
                             " は色覚の種類ではありません: normal、protan、deutan、tritan "
                             "のいずれかにしてください",
                         quoted +
                             " names no kind of color vision: use normal, protan, deutan "
                             "or tritan");
      },
      "KIND", "VISION");
}

}  // namespace

void AddPaintingOptions(CLI::App& command, PaintingArguments& arguments) {
  command
      .add_option("--lower", arguments.lower,
                  Localized("影になる明るさのしきい値 (範囲に対する割合、既定 1/3)",
                            "grey level above which the shadow lies, as a fraction of the range "
                            "(default 1/3)"))
      ->check(NumberArgumentFrom(0, 1));
  command
      .add_option("--upper", arguments.upper,
                  Localized("表面になる明るさのしきい値 (範囲に対する割合、既定 2/3)",
                            "grey level above which the surface lies, as a fraction of the range "
                            "(default 2/3)"))
      ->check(NumberArgumentFrom(0, 1));
  command.add_flag("--hard", arguments.hard,
                   Localized("トーンの境をぼかさない (グラデーションなし)",
                             "hard edges between the tones (no gradient)"));
  command
      .add_option("--vision", arguments.vision,
                  Localized("色覚シミュレーション: normal、protan、deutan、tritan",
                            "color vision to show: normal, protan, deutan or tritan"))
      ->check(VisionArgument());
}

void AddPaletteAndPngArguments(CLI::App& command, std::string& palette, std::string& output) {
  command
      .add_option("PALETTE", palette,
                  Localized("Tintfolio パレットファイル", "native palette file"))
      ->required();
  command.add_option("OUTPUT", output, Localized("書き出す PNG", "PNG file to write"))->required();
}

ShadingThresholds ThresholdsOf(const PaintingArguments& arguments) {
  ShadingThresholds thresholds;
  if (!arguments.lower.empty()) thresholds.lower = ToFloat(arguments.lower);
  if (!arguments.upper.empty()) thresholds.upper = ToFloat(arguments.upper);
  return thresholds;
}

ColorVision VisionOf(const PaintingArguments& arguments) {
  return kVisionNames.at(arguments.vision);
}

}  // namespace tintfolio
