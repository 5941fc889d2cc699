#include "tests/cli/run_cli.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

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

bool SetsLanguage(std::string_view variable) {
  for (const std::string_view name : {"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG="}) {
    if (variable.starts_with(name)) return true;
  }
  return false;
}

// The tests' environment without its language variables, and with `language` instead.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& language) {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    if (!SetsLanguage(*variable)) variables.emplace_back(*variable);
  }
  variables.insert(variables.end(), language.begin(), language.end());
  return variables;
}

std::vector<char*> Pointers(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

CliResult Run(const std::vector<std::string>& language, const std::vector<std::string>& arguments,
              const std::string& standardOutput) {
  const std::string outPath = standardOutput.empty() ? TempPath("out") : standardOutput;
  const std::string errPath = TempPath("err");

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);

  const std::string program = TINTFOLIO_CLI;
  std::vector<std::string> words{program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv = Pointers(words);
  std::vector<std::string> variables = EnvironmentWith(language);
  std::vector<char*> environment = Pointers(variables);

  pid_t pid = 0;
  const int spawned =
      posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environment.data());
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

}  // namespace

CliResult RunCli(const std::vector<std::string>& arguments, const std::string& standardOutput) {
  return Run(kJapanese, arguments, standardOutput);
}

CliResult RunCliWithLanguage(const std::vector<std::string>& language,
                             const std::vector<std::string>& arguments) {
  return Run(language, arguments, "");
}

void ExpectRefusals(const std::vector<std::string>& language, std::span<const Refusal> refusals,
                    const std::function<void()>& alsoCheck) {
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    const CliResult result = RunCliWithLanguage(language, refusal.arguments);
    EXPECT_EQ(result.status, refusal.status);
    EXPECT_EQ(result.out, "");
    EXPECT_THAT(result.err, refusal.message);
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    if (alsoCheck) alsoCheck();
  }
}

}  // namespace tintfolio
