#include <CLI/CLI.hpp>

#include "cli/derive_command.h"
#include "cli/export_command.h"
#include "cli/import_command.h"
#include "cli/run_app.h"
#include "cli/show_command.h"

int main(int argc, char** argv) {
  CLI::App app{"Tintfolio's color-set tools for scripts and pipelines.", "tintfolio-cli"};
  tintfolio::AddDeriveCommand(app);
  tintfolio::AddExportCommand(app);
  tintfolio::AddImportCommand(app);
  tintfolio::AddShowCommand(app);
  return tintfolio::RunApp(app, argc, argv);
}
