#include "cli/run_app.h"

#include <iostream>
#include <string>
#include <vector>

#include "cli/terminal_text.h"

namespace tintfolio {
namespace {

constexpr int kDone = 0;
constexpr int kRuntimeError = 1;
constexpr int kUsageError = 2;

void PrintError(const std::string& message) {
  std::cerr << "tintfolio-cli: " << EscapeControls(message) << '\n';
}

std::string SubcommandNames(CLI::App& app) {
  std::string names;
  for (const CLI::App* command : app.get_subcommands({})) {
    names += (names.empty() ? "" : ", ") + command->get_name();
  }
  return names;
}

// CLI11 checks what is required before it looks for words it does not know, so "derive --bogus"
// and "bogus" would be answered with what is missing. A word nobody asked for is the likelier
// mistake, and naming it is the useful answer.
std::string UsageMessage(CLI::App& app, const CLI::ParseError& error) {
  const std::vector<std::string> unknown = app.remaining(true);
  if (unknown.empty()) return error.what();
  const std::string& word = unknown.front();
  if (app.get_subcommands().empty() && !word.starts_with('-')) {
    return "'" + word + "' is no subcommand; the subcommands are " + SubcommandNames(app);
  }
  return "'" + word + "' is no option or argument this command takes";
}

// Output held in the stream's buffer is written here at the latest; a failure to write it, as on
// a full disk, is a failure of the command.
int AfterFlushingOutput(int status) {
  std::cout.flush();
  if (std::cout) return status;
  PrintError("cannot write to standard output");
  return kRuntimeError;
}

}  // namespace

int RunApp(CLI::App& app, int argc, char** argv) {
  app.require_subcommand(1);
  app.set_version_flag("--version", std::string("tintfolio-cli ") + TINTFOLIO_VERSION);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& helpOrVersion) {
    return AfterFlushingOutput(app.exit(helpOrVersion));
  } catch (const CLI::ParseError& error) {
    PrintError(UsageMessage(app, error));
    return kUsageError;
  } catch (const std::exception& error) {
    PrintError(error.what());
    return AfterFlushingOutput(kRuntimeError);
  }
  return AfterFlushingOutput(kDone);
}

}  // namespace tintfolio
