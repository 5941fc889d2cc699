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
// `standardOutput`, the program writes its output to that file instead (/dev/full, say).
CliResult RunCli(const std::vector<std::string>& arguments, const std::string& standardOutput = "");

}  // namespace tintfolio
