#include "cli/import_command.h"

#include <array>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/message_language.h"
#include "cli/number_argument.h"
#include "cli/palette_input.h"
#include "cli/run_app.h"
#include "cli/terminal_text.h"
#include "export/save_as_type.h"
#include "import/import_file.h"

namespace tintfolio {
namespace {

struct ShadingOption {
  const char* name;
  float ToneParams::*field;
  int lowest;
  int highest;
  const char* japanese;
  const char* english;
};

constexpr ShadingOption kShadingOptions[] = {
    {"--shadow-ratio", &ToneParams::shadowYRatio, 0, 1, "表面の輝度に対する影の輝度の割合",
     "shadow luminance as a fraction of the surface's"},
    {"--shade-ratio", &ToneParams::shadeYRatio, 0, 1, "影の輝度に対する陰の輝度の割合",
     "shade luminance as a fraction of the shadow's"},
    {"--shadow-hue", &ToneParams::shadowHueOffset, -180, 180,
     "影の色相から表面の色相を引いた差 (度)", "shadow hue minus surface hue, in degrees"},
    {"--shade-hue", &ToneParams::shadeHueOffset, -180, 180, "陰の色相から影の色相を引いた差 (度)",
     "shade hue minus shadow hue, in degrees"},
    {"--shadow-saturation", &ToneParams::shadowSatOffset, -1, 1,
     "影の彩度から表面の彩度を引いた差 (割合)",
     "shadow saturation minus surface saturation, as a fraction"},
    {"--shade-saturation", &ToneParams::shadeSatOffset, -1, 1,
     "陰の彩度から影の彩度を引いた差 (割合)",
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
      shading.*kShadingOptions[i].field = ToFloat(arguments.shading[i]);
    }
  }
  return shading;
}

void CheckOutputPath(const std::string& output) {
  if (SaveTypeOf(output) == SaveType::kPalette) return;
  const std::string quoted = "'" + output + "'";
  throw CLI::ValidationError(
      "OUTPUT", Localized(quoted + " は Tintfolio パレットファイルの名前ではありません: "
                                   "名前は .tfp で終わる必要があります",
                          quoted + " is not a native palette file: its name must end in .tfp"));
}

// The notes come before the output is replaced: when they cannot be printed, the command fails
// and leaves the output as it was, so that a failure always means nothing changed.
void PrintReport(const std::vector<ImportedPalette>& imported,
                 std::span<const std::filesystem::path> inputs) {
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    for (const std::string& line : DescribeImport(imported[i], inputs[i])) {
      std::cout << EscapeControls(line) << '\n';
    }
  }
  RequireStandardOutputWritten();
}

// Every input is read before the output is touched, so that a damaged one leaves it as it was.
void RunImport(const ImportArguments& arguments) {
  CheckOutputPath(arguments.paths.back());
  const std::filesystem::path output = arguments.paths.back();
  const std::vector<std::filesystem::path> inputs(arguments.paths.begin(),
                                                  arguments.paths.end() - 1);
  for (const std::filesystem::path& input : inputs) RequireOtherFile(output, input);
  PaletteFile palette = arguments.append ? ReadInputPalette(output).palette : PaletteFile{};
  const std::vector<ImportedPalette> imported = ImportFiles(inputs, ShadingFrom(arguments));
  for (const ImportedPalette& file : imported) {
    for (const ColorSet& set : file.sets) palette.lines.push_back(FormatColorSet(set));
  }
  const std::string bytes = WritePaletteFile(palette);
  RequireReadableSize(output, bytes.size());
  PrintReport(imported, inputs);
  ReplaceFile(output, bytes);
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
    command
        ->add_option(option.name, arguments->shading[i], Localized(option.japanese, option.english))
        ->check(NumberArgumentFrom(option.lowest, option.highest));
  }
  command->add_flag("--append", arguments->append,
                    Localized("OUTPUT のパレットを置き換えず、その後ろにカラーセットを追加します",
                              "add the color sets to the palette in OUTPUT instead of replacing "
                              "it"));
  command->callback([arguments] { RunImport(*arguments); });
}

}  // namespace tintfolio
