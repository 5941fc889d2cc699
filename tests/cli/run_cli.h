#pragma once

#include <string>
#include <vector>

namespace tintfolio {

struct CliResult {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the built tintfolio-cli with these arguments and collects what it printed.
CliResult RunCli(const std::vector<std::string>& arguments);

}  // namespace tintfolio
