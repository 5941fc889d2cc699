#pragma once

#include <CLI/CLI.hpp>

#include "base/message_language.h"

namespace tintfolio {

// Gives CLI11's own texts (the headers of the help, the help flags, the names of the groups) in
// the message language, to the program and to the subcommands it has been given.
void LocalizeCliTexts(CLI::App& app);

}  // namespace tintfolio
