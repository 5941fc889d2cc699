#pragma once

#include <CLI/CLI.hpp>

namespace tintfolio {

// Parses the command line, runs the subcommand it names and prints what went wrong, if
// anything, to standard error. Returns the exit status: 0 done, 1 the command failed or its
// output could not be written, 2 the command line is wrong.
int RunApp(CLI::App& app, int argc, char** argv);

// Writes out what standard output holds so far, or raises Error saying it cannot be written (a
// full disk, a closed pipe); the failure is reported once.
void RequireStandardOutputWritten();

}  // namespace tintfolio
