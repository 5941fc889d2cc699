#include "cli/import_command.h"

#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/message_language.h"
#include "cli/color_set_output.h"
#include "cli/progress_line.h"
#include "import/import_file.h"
#include "import/import_type.h"

namespace tintfolio {
namespace {

struct ImportArguments {
  std::vector<std::string> paths;  // the inputs, then the output
  ColorSetOptions options;
};

void CheckPaths(const std::vector<std::string>& paths) {
  CheckPaletteOutputName(paths.back());
  for (std::size_t i = 0; i + 1 < paths.size(); ++i) {
    if (ImportTypeOf(paths[i]) == nullptr) {
      std::string extensions;
      for (const ImportType& type : ImportTypes()) {
        extensions += ' ';
        extensions += type.extension;
      }
      const std::string quoted = "'" + paths[i] + "'";
      throw CLI::ValidationError(
          "INPUT", Localized(quoted + " は読み込める種類ではありません: 拡張子は" + extensions +
                                 " のいずれかです",
                             quoted + " does not name a type to import: use" + extensions));
    }
  }
}

// Every input is read before the output is touched, so that a damaged one leaves it as it was.
void RunImport(const ImportArguments& arguments) {
  CheckPaths(arguments.paths);
  const ToneParams shading = arguments.options.Shading();
  std::vector<ColorSet> sets;
  std::vector<std::string> report;
  const bool atTerminal = isatty(STDERR_FILENO) == 1;
  for (std::size_t i = 0; i + 1 < arguments.paths.size(); ++i) {
    std::optional<ProgressLine> progress;
    if (atTerminal) progress.emplace(std::cerr, arguments.paths[i]);
    ImportedPalette imported =
        ImportFile(arguments.paths[i], shading, [&](std::size_t done, std::size_t total) {
          if (progress) progress->Show(done, total);
        });
    progress.reset();
    for (std::string& line : DescribeImport(imported, arguments.paths[i])) {
      report.push_back(std::move(line));
    }
    std::move(imported.sets.begin(), imported.sets.end(), std::back_inserter(sets));
  }
  WriteColorSets(arguments.paths.back(), sets, arguments.options.append);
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
