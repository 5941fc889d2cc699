#include "cli/run_app.h"

#include <stdio_ext.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/message_language.h"
#include "cli/terminal_text.h"

namespace tintfolio {
namespace {

constexpr int kDone = 0;
constexpr int kRuntimeError = 1;
constexpr int kUsageError = 2;

std::string CannotWriteOutput() {
  return Localized("標準出力に書き込めません", "cannot write to standard output");
}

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

std::string UnknownWordMessage(CLI::App& app, const std::string& word) {
  const std::string quoted = "'" + word + "'";
  if (app.get_subcommands().empty() && !word.starts_with('-')) {
    const std::string names = SubcommandNames(app);
    return Localized(quoted + " というサブコマンドはありません。サブコマンドは " + names + " です",
                     quoted + " is not a subcommand; the subcommands are " + names);
  }
  return Localized(quoted + " はこのコマンドのオプションでも引数でもありません",
                   quoted + " is not an option or argument of this command");
}

// What is missing from the command line: the subcommand, or the first option or argument of the
// chosen one that got fewer words than it needs, or the first argument that got more than it
// takes. Empty when nothing is.
std::string MissingMessage(CLI::App& app) {
  const std::vector<CLI::App*> chosen = app.get_subcommands();
  if (chosen.empty()) {
    const std::string names = SubcommandNames(app);
    return Localized("サブコマンドがありません。サブコマンドは " + names + " です",
                     "A subcommand is required; the subcommands are " + names);
  }
  for (const CLI::Option* option : chosen.front()->get_options()) {
    const auto most = static_cast<std::size_t>(option->get_items_expected_max());
    if (option->get_positional() && option->count() > most) {
      const std::string name = option->get_name();
      const std::string limit = std::to_string(most);
      const std::string given = std::to_string(option->count());
      return Localized(name + ": 引数は " + limit + " 個までですが、" + given + " 個あります",
                       name + ": takes at most " + limit + " arguments but got " + given);
    }
    const auto needed = static_cast<std::size_t>(option->get_items_expected_min());
    if (!option->get_required() || option->count() >= needed) continue;
    const std::string name = option->get_name();
    if (option->count() == 0) return Localized(name + " がありません", name + " is required");
    const std::string least = std::to_string(needed);
    const std::string given = std::to_string(option->count());
    return Localized(
        name + ": 引数が " + least + " 個以上必要ですが、" + given + " 個しかありません",
        name + ": needs at least " + least + " arguments but got " + given);
  }
  return {};
}

// CLI11 checks what is required before it looks for words it does not know, so "derive --bogus"
// and "bogus" would be answered with what is missing. A word nobody asked for is the likelier
// mistake, and naming it is the useful answer. CLI11 writes its own messages in English only, so
// the ones a person meets most are written here in both languages.
std::string UsageMessage(CLI::App& app, const CLI::ParseError& error) {
  const std::vector<std::string> unknown = app.remaining(true);
  if (!unknown.empty()) return UnknownWordMessage(app, unknown.front());
  if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr ||
      dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
    const std::string missing = MissingMessage(app);
    if (!missing.empty()) return missing;
  }
  return error.what();
}

// Output held in the stream's buffer is written here at the latest; a failure to write it, as on
// a full disk, is a failure of the command.
int AfterFlushingOutput(int status) {
  std::cout.flush();
  if (std::cout) return status;
  PrintError(CannotWriteOutput());
  return kRuntimeError;
}

}  // namespace

// Output that could not be written is dropped (the C library would try it again when the
// program ends), so that the error is reported once.
void RequireStandardOutputWritten() {
  std::cout.flush();
  if (std::cout) return;
  __fpurge(stdout);
  std::clearerr(stdout);
  std::cout.clear();
  throw Error(CannotWriteOutput());
}

int RunApp(CLI::App& app, int argc, char** argv) {
  app.require_subcommand(1);
  app.set_version_flag(
      "--version", std::string("tintfolio-cli ") + TINTFOLIO_VERSION,
      Localized("バージョンを表示して終了します", "Display program version information and exit"));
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
