#include "cli/cli_language.h"

namespace tintfolio {
namespace {

constexpr const char* kOptionsGroup = "オプション";

// CLI11 writes these in English; the subcommands share the program's formatter.
void LocalizeLabels(CLI::FormatterBase& formatter) {
  formatter.label("Usage", "使い方");
  formatter.label("OPTIONS", "オプション");
  formatter.label("SUBCOMMAND", "サブコマンド");
  formatter.label("SUBCOMMANDS", "サブコマンド");
  formatter.label("Positionals", "引数");
  formatter.label("REQUIRED", "必須");
}

// The group names are the headers the help lists options and subcommands under.
void LocalizeOptions(CLI::App& command) {
  for (CLI::Option* option : command.get_options()) {
    if (option->get_group() == "Options") option->group(kOptionsGroup);
  }
  command.get_help_ptr()->description("このヘルプを表示して終了します");
  command.group("サブコマンド");
}

}  // namespace

void LocalizeCliTexts(CLI::App& app) {
  if (CurrentMessageLanguage() == MessageLanguage::kEnglish) return;
  LocalizeLabels(*app.get_formatter());
  // Options added later, as the version flag, join the same group.
  app.option_defaults()->group(kOptionsGroup);
  LocalizeOptions(app);
  for (CLI::App* command : app.get_subcommands(nullptr)) LocalizeOptions(*command);
}

}  // namespace tintfolio
