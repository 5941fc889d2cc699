#include "cli/import_command.h"

#include <array>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/message_language.h"
#include "cli/number_argument.h"
#include "cli/palette_input.h"
#include "color/tone_parameters.h"
#include "export/save_as_type.h"
#include "import/import_file.h"
#include "import/import_type.h"

namespace tintfolio {
namespace {

struct ShadingOption {
  const char* name;
  ToneParameter parameter;
  const char* japanese;
  const char* english;
};

constexpr ShadingOption kShadingOptions[] = {
    {"--shadow-ratio", ToneParameter::kShadowYRatio, "表面の輝度に対する影の輝度の割合",
     "shadow luminance as a fraction of the surface's"},
    {"--shade-ratio", ToneParameter::kShadeYRatio, "影の輝度に対する陰の輝度の割合",
     "shade luminance as a fraction of the shadow's"},
    {"--shadow-hue", ToneParameter::kShadowHueOffset, "影の色相から表面の色相を引いた差 (度)",
     "shadow hue minus surface hue, in degrees"},
    {"--shade-hue", ToneParameter::kShadeHueOffset, "陰の色相から影の色相を引いた差 (度)",
     "shade hue minus shadow hue, in degrees"},
    {"--shadow-saturation", ToneParameter::kShadowSatOffset,
     "影の彩度から表面の彩度を引いた差 (割合)",
     "shadow saturation minus surface saturation, as a fraction"},
    {"--shade-saturation", ToneParameter::kShadeSatOffset, "陰の彩度から影の彩度を引いた差 (割合)",
     "shade saturation minus shadow saturation, as a fraction"},
};
constexpr std::size_t kShadingOptionCount = std::size(kShadingOptions);

struct ImportArguments {
  std::vector<std::string> paths;  // the inputs, then the output
  std::array<std::string, kShadingOptionCount> shading;
  bool append = false;
};

ToneParams ShadingFrom(const ImportArguments& arguments) {
  ToneParams shading;
  for (std::size_t i = 0; i < kShadingOptionCount; ++i) {
    if (!arguments.shading[i].empty()) {
      ParameterOf(shading, kShadingOptions[i].parameter) = ToFloat(arguments.shading[i]);
    }
  }
  return shading;
}

void CheckPaths(const std::vector<std::string>& paths) {
  if (SaveTypeOf(paths.back()) != SaveType::kPalette) {
    const std::string quoted = "'" + paths.back() + "'";
    throw CLI::ValidationError(
        "OUTPUT", Localized(quoted + " は Tintfolio パレットファイルの名前ではありません: "
                                     "名前は .tfp で終わる必要があります",
                            quoted + " is not a native palette file: its name must end in .tfp"));
  }
  for (std::size_t i = 0; i + 1 < paths.size(); ++i) {
    if (ImportTypeOf(paths[i]) == nullptr) {
      std::string extensions;
      for (const ImportType& type : ImportTypes()) extensions += " " + std::string(type.extension);
      const std::string quoted = "'" + paths[i] + "'";
      throw CLI::ValidationError(
          "INPUT", Localized(quoted + " は読み込める種類ではありません: 拡張子は" + extensions +
                                 " のいずれかです",
                             quoted + " names no type to import: use" + extensions));
    }
  }
}

// Every input is read before the output is touched, so that a damaged one leaves it as it was.
void RunImport(const ImportArguments& arguments) {
  CheckPaths(arguments.paths);
  const std::string& output = arguments.paths.back();
  const ToneParams shading = ShadingFrom(arguments);
  PaletteFile palette = arguments.append ? ReadInputPalette(output).palette : PaletteFile{};
  std::vector<std::string> report;
  for (std::size_t i = 0; i + 1 < arguments.paths.size(); ++i) {
    const ImportedPalette imported = ImportFile(arguments.paths[i], shading);
    for (const ColorSet& set : imported.sets) palette.lines.push_back(FormatColorSet(set));
    for (std::string& line : DescribeImport(imported, arguments.paths[i])) {
      report.push_back(std::move(line));
    }
  }
  ReplaceFile(output, WritePaletteFile(palette));
  for (const std::string& line : report) std::cout << line << '\n';
}

}  // namespace

void AddImportCommand(CLI::App& app) {
  auto arguments = std::make_shared<ImportArguments>();
  CLI::App* command = app.add_subcommand(
      "import",
      Localized(
          "パレットファイル (.gpl, .ase, .aco, .colors, .kpl, .hex, .pal) の色を、指定した順に\n"
          "Tintfolio パレットファイルのカラーセットにします。Tintfolio のエクスポートが付ける\n"
          "名前 X:A, X:B, X:C の 3 色は、元のカラーセット X に戻ります。ほかの色は、その色を\n"
          "表面とし、影と陰をオプションのとおりに (指定がなければエディターの初期値で) 付けた\n"
          "カラーセットになります。OUTPUT は丸ごと置き換わるか、--append なら後ろに追加され\n"
          "るか、元のまま残ります。",
          "Make the colours of palette files (.gpl, .ase, .aco, .colors, .kpl, .hex, .pal) the "
          "color\n"
          "sets of a native palette file, in the order given. Three colours named X:A, X:B and "
          "X:C,\n"
          "as every Tintfolio export names them, become the color set X again; any other colour\n"
          "becomes a color set with that colour as its surface and a shadow and shade shaded as "
          "the\n"
          "options say (the editor's start values by default). OUTPUT is replaced whole, or with\n"
          "--append extended, or left as it was."));
  command
      ->add_option("INPUT... OUTPUT", arguments->paths,
                   Localized("読み込むパレットファイル、最後に書き出す Tintfolio パレットファイル "
                             "(.tfp)",
                             "palette files to import, then the native palette file (.tfp) to "
                             "write"))
      ->required()
      ->expected(2, -1);
  for (std::size_t i = 0; i < kShadingOptionCount; ++i) {
    const ShadingOption& option = kShadingOptions[i];
    const ParameterRange range = SpecOf(option.parameter).range;
    command
        ->add_option(option.name, arguments->shading[i], Localized(option.japanese, option.english))
        ->check(
            NumberArgumentFrom(static_cast<int>(range.minimum), static_cast<int>(range.maximum)));
  }
  command->add_flag("--append", arguments->append,
                    Localized("OUTPUT のパレットを置き換えず、その後ろにカラーセットを追加します",
                              "add the color sets to the palette in OUTPUT instead of replacing "
                              "it"));
  command->callback([arguments] { RunImport(*arguments); });
}

}  // namespace tintfolio
