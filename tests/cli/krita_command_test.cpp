/*
 * Checks the krita subcommands against a fake plug-in that listens in a temporary runtime folder.
 * The fixture points XDG_RUNTIME_DIR at that folder, a test starts a FakeKritaPlugin with a
 * prepared answer, and the command's status, output and messages are compared, in some tests along
 * with the requests the fake received. An answer starts with a line "ok" or "error" and a reason,
 * and what follows "ok" is the result. The remaining tests cover a plug-in that is absent, silent
 * or in a folder open to others, and requests refused before they are sent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/cli/run_cli.h"
#include "tests/support/fake_krita_plugin.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_folder.h"

namespace tintfolio {
namespace {

using testing::ElementsAre;

// A runtime folder of the test's own, where the fake plug-in listens.
class KritaCommandTest : public testing::Test {
 protected:
  KritaCommandTest() : environment_({{"XDG_RUNTIME_DIR", folder_.path().string()}}) {}

  // Must stay declared before environment_: members are initialised in this order, and the
  // initialiser of environment_ uses the folder's path. They are destroyed in reverse, so the
  // folder outlives the setting that names it.
  TempFolder folder_;
  ScopedEnvironment environment_;
};

TEST_F(KritaCommandTest, SendsEachRequestAndPrintsTheAnswer) {
  // `answer` is what the fake sends back, `request` the one line it must have received, and `out`
  // what the user sees.
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string answer;
    std::string request;
    std::string out;
  };
  // Colours go out in one spelling however they were typed: rgb(255, 136, 0) becomes #FF8800. In
  // palette output an escape character is printed as the visible text \x1b, so that a swatch name
  // cannot steer the terminal.
  const Case cases[] = {
      {"get-color", {"krita", "get-color"}, "ok\n#FF8800\n", "get-color", "#FF8800\n"},
      {"set-color", {"krita", "set-color", "rgb(255, 136, 0)"}, "ok\n", "set-color #FF8800", ""},
      {"palette",
       {"krita", "palette", "肌 skin"},
       "ok\n#C8324B Skin:A\n#010203\n#FFFFFF a\x1b b\n",
       "palette 肌 skin",
       "#C8324B Skin:A\n#010203\n#FFFFFF a\\x1b b\n"},
      {"empty palette", {"krita", "palette", "p"}, "ok\n", "palette p", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Lives for one round of the loop, so each case has its own listener and its own list of
    // requests.
    FakeKritaPlugin plugin(folder_.path(), c.answer);
    const CliResult result = RunCli(c.arguments);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, c.out);
    // Exactly one request per command, with its line break not counted.
    EXPECT_THAT(plugin.Requests(), ElementsAre(c.request));
  }
}

TEST_F(KritaCommandTest, WhatThePluginRefusesIsAMessageAndStatus1) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string answer;
    std::string err;
  };
  // The word after "error" selects the message. An "ok" whose result is no colour and an empty
  // answer line both count as a failure in Krita, so bad data never reaches standard output.
  const Case cases[] = {
      {"no picture open",
       {"krita", "get-color"},
       "error no-view\n",
       "tintfolio-cli: Krita has no picture open\n"},
      {"no such palette",
       {"krita", "palette", "hair"},
       "error no-palette\n",
       "tintfolio-cli: Krita holds no palette \"hair\" (a palette sent while Krita runs appears "
       "after a restart)\n"},
      {"an older plug-in",
       {"krita", "set-color", "#000000"},
       "error not-understood\n",
       "tintfolio-cli: Krita's plug-in does not know this request: install it again with "
       "tintfolio-cli send --install-plugin krita and restart Krita\n"},
      {"failed in Krita",
       {"krita", "get-color"},
       "error failed\n",
       "tintfolio-cli: Krita could not do what was asked\n"},
      {"not a colour",
       {"krita", "get-color"},
       "ok\nred\n",
       "tintfolio-cli: Krita could not do what was asked\n"},
      {"closed without an answer",
       {"krita", "get-color"},
       "\n",
       "tintfolio-cli: Krita could not do what was asked\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeKritaPlugin plugin(folder_.path(), c.answer);
    const CliResult result = RunCliWithLanguage(kEnglish, c.arguments);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, c.err);
  }
}

TEST_F(KritaCommandTest, WithoutKritaEachSubcommandFailsAtOnceSayingWhatToDo) {
  const std::string notRunning =
      "tintfolio-cli: Krita is not running, or Tintfolio's plug-in is not running in it (install "
      "it with tintfolio-cli send --install-plugin krita, then restart Krita)\n";
  const std::vector<std::vector<std::string>> commands = {
      {"krita", "get-color"}, {"krita", "set-color", "#FF8800"}, {"krita", "palette", "p"}};
  // The round without a socket must come first, because the socket file left by the second stays
  // in the folder that both rounds share.
  for (const bool socketLeftBehind : {false, true}) {
    if (socketLeftBehind) {
      // What a Krita that was killed leaves: the socket file, with nobody listening.
      FakeKritaPlugin gone(folder_.path(), "ok\n");
    }
    for (const std::vector<std::string>& command : commands) {
      SCOPED_TRACE(command[1] + (socketLeftBehind ? " (socket left behind)" : ""));
      const CliResult result = RunCliWithLanguage(kEnglish, command);
      EXPECT_EQ(result.status, 1);
      EXPECT_EQ(result.out, "");
      // The user gets the same advice in both rounds, whether the socket is missing or dead.
      EXPECT_EQ(result.err, notRunning);
    }
  }
}

TEST_F(KritaCommandTest, AKritaThatDoesNotAnswerIsGivenUpAfterTwoSeconds) {
  // The plug-in is there but gives no answer, so the message must be about time and not the one
  // for a Krita that is not running.
  FakeKritaPlugin hung(folder_.path(), "");
  const CliResult result = RunCliWithLanguage(kEnglish, {"krita", "get-color"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "tintfolio-cli: Krita did not answer within 2 seconds\n");
}

TEST_F(KritaCommandTest, ASocketFolderOthersMayEnterIsRefused) {
  FakeKritaPlugin plugin(folder_.path(), "ok\n#000000\n");
  // Has to follow the fake's construction, since the folder must exist before its mode can change.
  // Mode 0755 lets other users enter it, and that alone must stop a command whose answer would
  // otherwise be good.
  chmod((folder_ / "tintfolio").c_str(), 0755);
  const CliResult result = RunCliWithLanguage(kEnglish, {"krita", "get-color"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "tintfolio-cli: Not talking to Krita: the folder \"" +
                            (folder_ / "tintfolio").string() + "\" is not the user's alone\n");
  // The folder is checked before anything is sent, so the plug-in must not have seen a request.
  EXPECT_TRUE(plugin.Requests().empty());
}

TEST_F(KritaCommandTest, RequestsThatAreNotOneLineAreRefusedBeforeAsking) {
  // No fake runs in this test, so a command that tried to connect would report that Krita is not
  // running. A request is one line, and the first name would otherwise carry a second request,
  // get-color, behind its line break. That refusal has status 1, while mistakes in the command
  // line have status 2.
  const std::vector<Refusal> refusals = {
      {"palette name of two lines",
       {"krita", "palette", "a\nget-color"},
       1,
       "tintfolio-cli: A request to Krita holds no line break or control character\n"},
      {"not a colour",
       {"krita", "set-color", "orange"},
       2,
       testing::HasSubstr("'orange' is not a color")},
      {"no palette name", {"krita", "palette"}, 2, testing::HasSubstr("NAME")},
      {"no subcommand", {"krita"}, 2, testing::HasSubstr("subcommand")},
  };
  ExpectRefusals(kEnglish, refusals);
}

TEST_F(KritaCommandTest, WithoutARuntimeFolderItSaysSo) {
  // Overrides the fixture's value for this test; std::nullopt removes the variable instead of
  // setting it to an empty text.
  ScopedEnvironment unset({{"XDG_RUNTIME_DIR", std::nullopt}});
  const CliResult result = RunCliWithLanguage(kEnglish, {"krita", "get-color"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err,
            "tintfolio-cli: XDG_RUNTIME_DIR is not set, so Krita's plug-in cannot be reached\n");
}

}  // namespace
}  // namespace tintfolio
