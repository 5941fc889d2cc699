#include "cli/import_command.h"

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "base/message_language.h"
#include "cli/color_set_output.h"
#include "cli/progress_line.h"
#include "cli/run_app.h"
#include "cli/terminal_text.h"
#include "import/import_file.h"

namespace tintfolio {
namespace {

struct ImportArguments {
  std::vector<std::string> paths;  // the inputs, then the output
  ColorSetOptions options;
};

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
  CheckPaletteOutputName(arguments.paths.back());
  const std::filesystem::path output = arguments.paths.back();
  const std::vector<std::filesystem::path> inputs(arguments.paths.begin(),
                                                  arguments.paths.end() - 1);
  for (const std::filesystem::path& input : inputs) RequireOtherFile(output, input);
  // A line on standard error follows a long import, one input at a time, where a person sees it.
  std::optional<ProgressLine> progress;
  std::size_t shownFile = inputs.size();
  const bool atTerminal = isatty(STDERR_FILENO) == 1;
  const std::vector<ImportedPalette> imported =
      ImportFiles(inputs, arguments.options.Shading(), arguments.options.lightness,
                  [&](std::size_t file, std::size_t done, std::size_t total) {
                    if (!atTerminal) return;
                    if (file != shownFile) {
                      progress.reset();
                      progress.emplace(std::cerr, inputs[file].string());
                      shownFile = file;
                    }
                    progress->Show(done, total);
                  });
  progress.reset();
  std::vector<ColorSet> sets;
  for (const ImportedPalette& file : imported) {
    sets.insert(sets.end(), file.sets.begin(), file.sets.end());
  }
  WriteColorSets(arguments.paths.back(), sets, arguments.options.append,
                 [&] { PrintReport(imported, inputs); });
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
          "Make the colors of palette files (.gpl, .ase, .aco, .colors, .kpl, .hex, .pal) the "
          "color\n"
          "sets of a native palette file, in the order given. Three colors named X:A, X:B and "
          "X:C,\n"
          "as every Tintfolio export names them, become the color set X again; any other color\n"
          "becomes a color set with that color as its surface and a shadow and shade shaded as "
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
  AddColorSetOptions(*command, arguments->options);
  command->callback([arguments] { RunImport(*arguments); });
}

}  // namespace tintfolio
