#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace tintfolio {

// The language variables of an English and a Japanese run.
inline const std::vector<std::string> kEnglish = {"LANG=en_US.UTF-8"};
inline const std::vector<std::string> kJapanese = {"LANG=ja_JP.UTF-8"};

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

// A command line the program refuses before it writes anything: the status it ends with (2 for a
// mistake in the command line, 1 for one it finds in a file) and what its one line on standard
// error holds.
struct Refusal {
  const char* name;
  std::vector<std::string> arguments;
  int status;
  testing::Matcher<const std::string&> message;
};

// Runs each refusal under its name with exactly these language variables, as RunCliWithLanguage,
// and checks its status, that standard error holds one line that matches its message and that
// standard output stays empty; then `alsoCheck`, if given.
void ExpectRefusals(const std::vector<std::string>& language, std::span<const Refusal> refusals,
                    const std::function<void()>& alsoCheck = {});

}  // namespace tintfolio
