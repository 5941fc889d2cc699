/*
 * Checks the match command, which takes one to three colours and prints nine tone numbers followed
 * by the three tones they give. Split separates the first line from the rest, LevelsOf picks one
 * tone out of that rest, and FarthestChannel measures how far it lies from the colour asked for.
 * The numbers are also fed back to `derive`, whose output must equal the printed tones. Further
 * tests cover tones left out, tones that cannot be reached and arguments that are no colours.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/run_cli.h"

namespace tintfolio {
namespace {

using testing::HasSubstr;

struct MatchOutput {
  // In the order `derive` takes them: three for lightness, three for hue and three for saturation,
  // each group as surface, shadow, shade.
  std::vector<std::string> numbers;
  std::string tones;  // the three lines as `derive` prints them
};

MatchOutput Split(const std::string& out) {
  MatchOutput output;
  std::istringstream lines(out);
  std::string first;
  std::getline(lines, first);
  std::istringstream words(first);
  for (std::string word; words >> word;) output.numbers.push_back(word);
  // Takes every remaining character, line breaks included, so the text can be compared with the
  // output of `derive` as a whole.
  output.tones.assign(std::istreambuf_iterator<char>(lines), {});
  return output;
}

struct Levels {
  int r, g, b;
};

// The colour of one line "NAME R G B GREY".
Levels LevelsOf(const std::string& tones, int line) {
  std::istringstream lines(tones);
  std::string text;
  // Reads one line more than the index and keeps the last: 0 is the surface, 1 the shadow, 2 the
  // shade.
  for (int i = 0; i <= line; ++i) std::getline(lines, text);
  std::istringstream words(text);
  std::string name;
  Levels levels{};
  words >> name >> levels.r >> levels.g >> levels.b;
  return levels;
}

// The largest difference in any one channel, not a sum: (200, 50, 75) against (202, 49, 75) gives
// 2.
int FarthestChannel(Levels a, Levels b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Each colour given comes back within a level or two, and `derive` of the numbers printed
// derives the very tones printed.
TEST(MatchCommandTest, NumbersWhoseTonesComeNearTheColors) {
  // `wanted` holds the same colours as `colors`, in decimal and in the same order: #C8324B is 200,
  // 50, 75. `farthest` is the difference allowed per channel, and 0 asks for an exact hit.
  struct Case {
    const char* name;
    std::vector<std::string> colors;
    std::vector<Levels> wanted;
    int farthest;
  };
  const Case cases[] = {
      {"a pasted red, which the pickup would miss by 7", {"#C8324B"}, {{200, 50, 75}}, 2},
      {"every spelling",
       {"rgb(46, 139, 87)", "c8324b", "#101010"},
       {{46, 139, 87}, {200, 50, 75}, {16, 16, 16}},
       2},
      {"a colour the grid holds", {"#FCEDED"}, {{252, 237, 237}}, 0},
      {"a set of three",
       {"#E0A080", "#B06040", "#603020"},
       {{224, 160, 128}, {176, 96, 64}, {96, 48, 32}},
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> arguments{"match"};
    arguments.insert(arguments.end(), c.colors.begin(), c.colors.end());
    const CliResult result = RunCli(arguments);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const MatchOutput output = Split(result.out);
    ASSERT_EQ(output.numbers.size(), 9u) << result.out;
    // Runs over the colours given, so a shadow or shade that was not asked for is not measured.
    for (std::size_t tone = 0; tone < c.wanted.size(); ++tone) {
      SCOPED_TRACE(tone);
      EXPECT_LE(FarthestChannel(LevelsOf(output.tones, static_cast<int>(tone)), c.wanted[tone]),
                c.farthest);
    }
    std::vector<std::string> derive{"derive"};
    // The numbers are passed on as the text that was printed. If printing rounded them too far,
    // `derive` would arrive at other tones and the comparison below would fail.
    derive.insert(derive.end(), output.numbers.begin(), output.numbers.end());
    const CliResult derived = RunCli(derive);
    ASSERT_EQ(derived.status, 0) << derived.err;
    EXPECT_EQ(derived.out, output.tones);
  }
}

// A shadow and shade not given keep the editor's start values, as `derive` takes them.
TEST(MatchCommandTest, TonesNotGivenKeepTheStartValues) {
  const MatchOutput output = Split(RunCli({"match", "#C8324B"}).out);
  // Fatal, because the checks below index up to 8.
  ASSERT_EQ(output.numbers.size(), 9u);
  // Indexes 1 and 2 are the ratios of shadow and shade; 4, 5, 7 and 8 are their hue and saturation
  // offsets. Indexes 0, 3 and 6 describe the surface and depend on the colour, so they are left
  // out.
  EXPECT_EQ(output.numbers[1], "0.75");
  EXPECT_EQ(output.numbers[2], "0.75");
  EXPECT_EQ(output.numbers[4], "0");
  EXPECT_EQ(output.numbers[5], "0");
  EXPECT_EQ(output.numbers[7], "0");
  EXPECT_EQ(output.numbers[8], "0");
}

// A shadow or shade is a ratio of the tone before it, and no ratio lightens black: the nearest
// tones are printed, and the ones that missed are named.
TEST(MatchCommandTest, TonesAfterABlackOneThatCannotBeReachedAreNamed) {
  struct Case {
    const char* name;
    std::vector<std::string> colors;
    int status;
    std::string err;
  };
  // A miss spreads: below a black surface the shadow stays black, and so the shade has a black
  // tone before it too. In the second case the shadow asked for is black and is reached, so only
  // the shade is named. Black after black misses nothing and ends with status 0.
  const Case cases[] = {
      {"after a black surface",
       {"#000000", "#FFFFFF", "#FFFFFF"},
       1,
       "tintfolio-cli: the shadow #FFFFFF came out #000000 (the tone before it is black, which no "
       "ratio makes lighter); the shade #FFFFFF came out #000000 (the tone before it is black, "
       "which no ratio makes lighter)\n"},
      {"after a black shadow",
       {"#808080", "#000000", "#404040"},
       1,
       "tintfolio-cli: the shade #404040 came out #000000 (the tone before it is black, which no "
       "ratio makes lighter)\n"},
      {"black after black", {"#000000", "#000000", "#000000"}, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> arguments{"match"};
    arguments.insert(arguments.end(), c.colors.begin(), c.colors.end());
    const CliResult result = RunCliWithLanguage({"LANG=en_US.UTF-8"}, arguments);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.err, c.err);
    // Holds for status 1 as well: a miss is reported on standard error while the nearest result
    // still goes to standard output.
    EXPECT_EQ(Split(result.out).numbers.size(), 9u) << "the nearest tones are printed";
  }
}

TEST(MatchCommandTest, RejectsWhatIsNoColorWithOneLineAndStatus2) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string english;
    std::string japanese;
  };
  // The wrong values sit just outside what is accepted: five hex digits instead of six, 256 where
  // 255 is the highest level, four colours where three are allowed.
  const Case cases[] = {
      {"no colour",
       {"match"},
       "SURFACE [SHADOW [SHADE]] is required",
       "SURFACE [SHADOW [SHADE]] がありません"},
      {"a name",
       {"match", "red"},
       "'red' is not a color: write #RRGGBB, RRGGBB or rgb(r, g, b)",
       "'red' は色ではありません: #RRGGBB, RRGGBB, rgb(r, g, b) のいずれかで書きます"},
      {"a short hex",
       {"match", "#C8324"},
       "'#C8324' is not a color",
       "'#C8324' は色ではありません"},
      {"a level beyond 255",
       {"match", "#000000", "rgb(0, 256, 0)"},
       "'rgb(0, 256, 0)' is not a color",
       "'rgb(0, 256, 0)' は色ではありません"},
      {"four colours",
       {"match", "#000000", "#000000", "#000000", "#000000"},
       "SURFACE [SHADOW [SHADE]]: takes at most 3 arguments but got 4",
       "SURFACE [SHADOW [SHADE]]: 引数は 3 個までですが、4 個あります"},
  };
  // Each case is run once per language with the same arguments and status; only the expected
  // wording differs.
  std::vector<Refusal> english;
  std::vector<Refusal> japanese;
  for (const Case& c : cases) {
    english.push_back({c.name, c.arguments, 2, HasSubstr(c.english)});
    japanese.push_back({c.name, c.arguments, 2, HasSubstr(c.japanese)});
  }
  ExpectRefusals(kEnglish, english);
  ExpectRefusals(kJapanese, japanese);
}

}  // namespace
}  // namespace tintfolio
