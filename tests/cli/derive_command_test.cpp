#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/cli/run_cli.h"

namespace tintfolio {
namespace {

using testing::HasSubstr;

TEST(DeriveCommandTest, PrintsTheThreeTonesOfWorkedExamples) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string expected;
  };
  const Case cases[] = {
      {"defaults",
       {"0.95", "0.75", "0.75", "0", "0", "0", "1", "0", "0"},
       "surface 252 237 237 242\nshadow 255 150 150 182\nshade 252 86 86 136\n"},
      {"wrapped hues, negative offsets",
       {"0.85", "0.7", "0.8", "350", "20", "-30", "0.9", "0.3", "-0.5"},
       "surface 255 199 208 217\nshadow 255 113 84 152\nshade 245 59 121 121\n"},
      {"green tie",
       {"0.3", "1", "1", "120", "0", "0", "1", "0", "0"},
       "surface 1 130 1 77\nshadow 1 130 1 77\nshade 1 130 1 77\n"},
      {"cyan-blue at half saturation",
       {"0.5", "1", "1", "200", "0", "0", "0.5", "0", "0"},
       "surface 62 150 194 128\nshadow 62 150 194 128\nshade 62 150 194 128\n"},
      {"unreachable level gives white",
       {"0.004", "1", "1", "60", "0", "0", "1", "0", "0"},
       "surface 255 255 255 1\nshadow 255 255 255 1\nshade 255 255 255 1\n"},
      {"signed and exponent forms",
       {"95e-2", "+0.75", "0.75", "0", "-0", "0", "1", "0", "0"},
       "surface 252 237 237 242\nshadow 255 150 150 182\nshade 252 86 86 136\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> arguments{"derive"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const CliResult result = RunCli(arguments);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, c.expected);
    EXPECT_EQ(result.err, "");
  }
}

TEST(DeriveCommandTest, RejectsBadArgumentsWithOneLineAndStatus2) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string mentions;
  };
  const Case cases[] = {
      {"too few", {"derive", "0.95", "0.75"}, "SHADE_Y_RATIO"},
      {"too many", {"derive", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}, "1"},
      {"a word", {"derive", "0.95", "0.75", "0.75", "red", "0", "0", "1", "0", "0"}, "red"},
      {"trailing junk", {"derive", "0.95", "0.75", "0.75", "0", "0", "0", "1x", "0", "0"}, "1x"},
      {"not finite", {"derive", "inf", "0.75", "0.75", "0", "0", "0", "1", "0", "0"}, "inf"},
      {"no command", {}, "subcommand"},
      {"unknown command", {"lighten"}, "subcommand"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliResult result = RunCli(c.arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_THAT(result.err, HasSubstr(c.mentions));
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
  }
}

TEST(DeriveCommandTest, HelpExplainsTheNineParameters) {
  for (const auto& arguments :
       {std::vector<std::string>{"--help"}, std::vector<std::string>{"derive", "--help"}}) {
    const CliResult result = RunCli(arguments);
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.out, HasSubstr("derive"));
  }
  const CliResult derive = RunCli({"derive", "--help"});
  EXPECT_THAT(derive.out, HasSubstr("SHADE_SAT_OFFSET"));
}

}  // namespace
}  // namespace tintfolio
