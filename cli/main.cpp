#include <CLI/CLI.hpp>
#include <iostream>

#include "cli/derive_command.h"
#include "cli/export_command.h"
#include "cli/import_command.h"
#include "cli/show_command.h"

namespace {

constexpr int kRuntimeError = 1;
constexpr int kUsageError = 2;

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Tintfolio's color-set tools for scripts and pipelines.", "tintfolio-cli"};
  app.require_subcommand(1);
  tintfolio::AddDeriveCommand(app);
  tintfolio::AddExportCommand(app);
  tintfolio::AddImportCommand(app);
  tintfolio::AddShowCommand(app);

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help);
  } catch (const CLI::CallForAllHelp& help) {
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    std::cerr << "tintfolio-cli: " << error.what() << "\n";
    return kUsageError;
  } catch (const std::exception& error) {
    std::cerr << "tintfolio-cli: " << error.what() << "\n";
    return kRuntimeError;
  }
  return 0;
}
