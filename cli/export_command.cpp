#include "cli/export_command.h"

#include <memory>
#include <span>

#include "base/file_io.h"
#include "base/message_language.h"
#include "cli/palette_input.h"
#include "cli/send_command.h"
#include "export/save_as_type.h"

namespace tintfolio {
namespace {

struct ExportArguments {
  std::string input;
  std::string output;
};

// ".tfp, .aco, … or .cls"; in Japanese ".tfp、.aco、…、.cls".
std::string ExtensionChoices() {
  const std::span<const FileType> types = SaveFileTypes();
  const std::string between = Localized("、", ", ");
  const std::string beforeLast = Localized("、", " or ");
  std::string text;
  for (std::size_t i = 0; i < types.size(); ++i) {
    if (i > 0) text += i + 1 == types.size() ? beforeLast : between;
    text += types[i].extension;
  }
  return text;
}

CLI::Validator SaveTypeArgument() {
  return CLI::Validator(
      [](std::string& path) -> std::string {
        if (SaveTypeOf(path) != SaveType::kNone) return {};
        const std::string quoted = "'" + path + "'";
        return Localized(quoted + " の拡張子は書き出せる種類ではありません: " + ExtensionChoices() +
                             " のいずれかにしてください",
                         quoted + " does not name a type to write: use " + ExtensionChoices());
      },
      "PATH", "SAVE_TYPE");
}

// Writing the palette again over its own file is what ".tfp" asks for; any other type there
// would replace the palette with the export.
void RunExport(const ExportArguments& arguments) {
  if (SaveTypeOf(arguments.output) != SaveType::kPalette) {
    RequireOtherFile(arguments.output, arguments.input);
  }
  const InputPalette input = ReadInputPalette(arguments.input);
  try {
    SaveAsType(arguments.output, input.palette);
  } catch (const ListLineError& error) {
    throw Error(ListLineMessage(input, error));
  }
  if (SaveTypeOf(arguments.output) == SaveType::kPalette) {
    UpdateLinkedCopies(arguments.output, input.palette);
  }
}

}  // namespace

void AddExportCommand(CLI::App& app) {
  auto arguments = std::make_shared<ExportArguments>();
  CLI::App* command = app.add_subcommand(
      "export",
      Localized("Tintfolio パレットファイル (.tfp) のパレットを、OUTPUT の拡張子が示す種類で"
                "保存します:\n" +
                    ExtensionChoices() +
                    " (.tfp ならパレットを書き直します)。エディターの保存と同じ結果になります。\n"
                    "出力ファイルは丸ごと置き換わるか、元のまま残ります。",
                "Save the palette of a native file (.tfp) as the type that OUTPUT's extension "
                "names:\n" +
                    ExtensionChoices() +
                    " (.tfp writes the palette again), exactly as the editor's Save does.\nThe "
                    "output file is replaced whole or left as it was."));
  command
      ->add_option("INPUT", arguments->input,
                   Localized("Tintfolio パレットファイル", "native palette file"))
      ->required();
  command->add_option("OUTPUT", arguments->output, Localized("書き出すファイル", "file to write"))
      ->required()
      ->check(SaveTypeArgument());
  command->callback([arguments] { RunExport(*arguments); });
}

}  // namespace tintfolio
