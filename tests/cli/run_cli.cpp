#include "tests/cli/run_cli.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace tintfolio {
namespace {

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string TempPath(const char* stream) {
  return testing::TempDir() + "tintfolio-cli-" + std::to_string(getpid()) + "-" + stream;
}

}  // namespace

CliResult RunCli(const std::vector<std::string>& arguments, const std::string& standardOutput) {
  const std::string outPath = standardOutput.empty() ? TempPath("out") : standardOutput;
  const std::string errPath = TempPath("err");

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);

  std::vector<char*> argv;
  std::string program = TINTFOLIO_CLI;
  argv.push_back(program.data());
  std::vector<std::string> words = arguments;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) throw std::runtime_error("cannot start " + program);

  int waitStatus = 0;
  waitpid(pid, &waitStatus, 0);
  CliResult result;
  result.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
  result.err = ReadWhole(errPath);
  std::remove(errPath.c_str());
  if (standardOutput.empty()) {
    result.out = ReadWhole(outPath);
    std::remove(outPath.c_str());
  }
  return result;
}

}  // namespace tintfolio
