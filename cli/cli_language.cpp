#include "cli/cli_language.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace tintfolio {
namespace {

constexpr const char* kOptionsGroup = "オプション";

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string_view() : std::string_view(value);
}

// "ja_JP.UTF-8", "en-GB" and "en" all name their language first.
std::string_view LanguagePart(std::string_view locale) {
  return locale.substr(0, locale.find_first_of("_.@-"));
}

// The user's languages, separated by colons, as LANGUAGE lists them or else the one locale.
std::string_view UserLanguages() {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string_view value = Variable(name);
    if (!value.empty()) return value;
  }
  return {};
}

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

MessageLanguage LanguageOfEnvironment() {
  std::string_view rest = UserLanguages();
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    const std::string_view language = LanguagePart(rest.substr(0, colon));
    if (language == "ja") return MessageLanguage::kJapanese;
    if (language == "en") return MessageLanguage::kEnglish;
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
  }
  return MessageLanguage::kJapanese;
}

void LocalizeCliTexts(CLI::App& app) {
  if (CurrentMessageLanguage() == MessageLanguage::kEnglish) return;
  LocalizeLabels(*app.get_formatter());
  // Options added later, as the version flag, join the same group.
  app.option_defaults()->group(kOptionsGroup);
  LocalizeOptions(app);
  for (CLI::App* command : app.get_subcommands(nullptr)) LocalizeOptions(*command);
}

}  // namespace tintfolio
