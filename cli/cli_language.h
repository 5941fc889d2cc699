#pragma once

#include <CLI/CLI.hpp>

#include "base/message_language.h"

namespace tintfolio {

// The language the editor would choose automatically, from the same environment: the first of
// the user's languages that is Japanese or English. LANGUAGE lists them where it is set;
// otherwise the locale for messages names one (LC_ALL, else LC_MESSAGES, else LANG). Neither
// language, or the C or POSIX locale, gives Japanese.
MessageLanguage LanguageOfEnvironment();

// Gives CLI11's own texts (the headers of the help, the help flags, the names of the groups) in
// the message language, to the program and to the subcommands it has been given.
void LocalizeCliTexts(CLI::App& app);

}  // namespace tintfolio
