#pragma once

#include <string>
#include <vector>

namespace tintfolio {

struct CliResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the built tintfolio-cli with these arguments and collects what it printed. Given
// `standardOutput`, the program writes its output to that file instead (/dev/full, say). The
// program runs in Japanese (LANG=ja_JP.UTF-8), whatever the language of the tests' own
// environment.
CliResult RunCli(const std::vector<std::string>& arguments, const std::string& standardOutput = "");

// As RunCli, with exactly these language variables ("LANG=en_US.UTF-8", "LANGUAGE=en:ja") set
// of those that choose the language of messages; none at all when `language` is empty.
CliResult RunCliWithLanguage(const std::vector<std::string>& language,
                             const std::vector<std::string>& arguments);

}  // namespace tintfolio
