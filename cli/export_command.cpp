#include "cli/export_command.h"

#include <memory>

#include "cli/palette_input.h"
#include "export/save_as_type.h"

namespace tintfolio {
namespace {

struct ExportArguments {
  std::string input;
  std::string output;
};

const CLI::Validator kSaveTypeArgument(
    [](std::string& path) -> std::string {
      if (SaveTypeOf(path) != SaveType::kNone) return {};
      return "'" + path + "' names no type to write: use .tfp, .aco, .ase, .colors, .bmp or .gpl";
    },
    "PATH", "SAVE_TYPE");

void RunExport(const ExportArguments& arguments) {
  const InputPalette input = ReadInputPalette(arguments.input);
  try {
    SaveAsType(arguments.output, input.palette);
  } catch (const ListLineError& error) {
    throw Error(ListLineMessage(input, error));
  }
}

}  // namespace

void AddExportCommand(CLI::App& app) {
  auto arguments = std::make_shared<ExportArguments>();
  CLI::App* command = app.add_subcommand(
      "export",
      "Save the palette of a native file (.tfp) as the type that OUTPUT's extension names:\n"
      ".tfp (the palette again), .aco, .ase, .colors, .bmp or .gpl, exactly as the editor's Save "
      "does.\nThe output file is replaced whole or left as it was.");
  command->add_option("INPUT", arguments->input, "native palette file")->required();
  command->add_option("OUTPUT", arguments->output, "file to write")
      ->required()
      ->check(kSaveTypeArgument);
  command->callback([arguments] { RunExport(*arguments); });
}

}  // namespace tintfolio
