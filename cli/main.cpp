#include <CLI/CLI.hpp>

#include "base/message_language.h"
#include "cli/check_command.h"
#include "cli/cli_language.h"
#include "cli/derive_command.h"
#include "cli/export_command.h"
#include "cli/extract_command.h"
#include "cli/import_command.h"
#include "cli/krita_command.h"
#include "cli/match_command.h"
#include "cli/render_command.h"
#include "cli/run_app.h"
#include "cli/send_command.h"
#include "cli/sheet_command.h"
#include "cli/show_command.h"

int main(int argc, char** argv) {
  tintfolio::SetMessageLanguage(tintfolio::LanguageOfEnvironment());
  CLI::App app{
      tintfolio::Localized("スクリプトやパイプラインから使う Tintfolio のカラーセットツール。",
                           "Tintfolio's color-set tools for scripts and pipelines."),
      "tintfolio-cli"};
  tintfolio::AddCheckCommand(app);
  tintfolio::AddDeriveCommand(app);
  tintfolio::AddExportCommand(app);
  tintfolio::AddExtractCommand(app);
  tintfolio::AddImportCommand(app);
  tintfolio::AddKritaCommand(app);
  tintfolio::AddMatchCommand(app);
  tintfolio::AddRenderCommand(app);
  tintfolio::AddSendCommand(app);
  tintfolio::AddShowCommand(app);
  tintfolio::AddSheetCommand(app);
  tintfolio::LocalizeCliTexts(app);
  return tintfolio::RunApp(app, argc, argv);
}
