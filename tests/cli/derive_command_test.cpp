/*
 * Checks the `derive` subcommand, which turns nine numbers into a surface, a shadow and a shade
 * tone and prints one line for each: red, green, blue and a grey level. The tests go from worked
 * examples through refused arguments and help to the slider ranges, the extremes that --free lets
 * in and an output that cannot be written. The nine numbers are positional, so their order is
 * shared by all argument lists here. Runs whose message is compared in English name kEnglish,
 * because plain RunCli gives Japanese messages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/cli/run_cli.h"

namespace tintfolio {
namespace {

using testing::HasSubstr;

// The last number of a line follows the luminance times 255, rounded. In the first row 0.95 gives
// 242.25 and so 242; the shadow has 0.95 * 0.75 = 0.7125, which gives 182, and the shade 0.7125 *
// 0.75 = 0.534375, which gives 136.
TEST(DeriveCommandTest, PrintsTheThreeTonesOfWorkedExamples) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string expected;
  };
  // Offsets add up from tone to tone and hues wrap at 360. In the second row the surface hue is
  // 350, the shadow hue 350 + 20 = 370, which is 10, and the shade hue 10 - 30 = -20, which is
  // 340. Rows with both ratios 1 and no offsets print the same tone three times. The three blue
  // rows differ in --lightness alone: their colors change while the levels 77, 57 and 43 stay. The
  // option is taken before or after the numbers.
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
      {"saturated blue matching luma",
       {"0.3", "0.75", "0.75", "240", "0", "0", "1", "0", "0"},
       "surface 56 56 252 77\nshadow 33 33 252 57\nshade 17 17 250 43\n"},
      {"the same in OKLab",
       {"--lightness", "oklab", "0.3", "0.75", "0.75", "240", "0", "0", "1", "0", "0"},
       "surface 0 0 214 77\nshadow 0 0 163 57\nshade 1 1 128 43\n"},
      {"the same in CIE L*",
       {"0.3", "0.75", "0.75", "240", "0", "0", "1", "0", "0", "--lightness", "cielab"},
       "surface 0 0 240 77\nshadow 0 0 189 57\nshade 0 0 153 43\n"},
      {"signed and exponent forms",
       {"95e-2", "+0.75", "0.75", "0", "-0", "0", "1", "0", "0"},
       "surface 252 237 237 242\nshadow 255 150 150 182\nshade 252 86 86 136\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> arguments{"derive"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const CliResult result = RunCli(arguments);
    // The program's own message is added to the report, since a bad status alone would not tell
    // which argument was refused.
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, c.expected);
    EXPECT_EQ(result.err, "");
  }
}

// With two numbers given, the message names SHADE_Y_RATIO, the third parameter and the first one
// missing. A number has to be finite and fit a float: 1e39 is well-formed but lies above the
// largest float, about 3.4e38. A leading dash does not by itself make an option, as -30 is a value
// in the worked examples, but `--lighter` among the numbers is reported as an unknown option.
TEST(DeriveCommandTest, RejectsBadArgumentsWithOneLineAndStatus2) {
  const Refusal refusals[] = {
      {"too few", {"derive", "0.95", "0.75"}, 2, HasSubstr("SHADE_Y_RATIO")},
      {"too many", {"derive", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}, 2, HasSubstr("1")},
      {"a word",
       {"derive", "0.95", "0.75", "0.75", "red", "0", "0", "1", "0", "0"},
       2,
       HasSubstr("red")},
      {"trailing junk",
       {"derive", "0.95", "0.75", "0.75", "0", "0", "0", "1x", "0", "0"},
       2,
       HasSubstr("1x")},
      {"not finite",
       {"derive", "inf", "0.75", "0.75", "0", "0", "0", "1", "0", "0"},
       2,
       HasSubstr("inf")},
      {"beyond a float",
       {"derive", "1e39", "0.75", "0.75", "0", "0", "0", "1", "0", "0"},
       2,
       HasSubstr("'1e39' is not a number")},
      {"two signs",
       {"derive", "+-1", "0.75", "0.75", "0", "0", "0", "1", "0", "0"},
       2,
       HasSubstr("'+-1' is not a number")},
      {"unknown lightness",
       {"derive", "--lightness", "lab", "0.95", "0.75", "0.75", "0", "0", "0", "1", "0", "0"},
       2,
       HasSubstr("'lab' is no lightness: write classic, oklab or cielab")},
      {"unknown option",
       {"derive", "--bogus"},
       2,
       HasSubstr("'--bogus' is not an option or argument of this command")},
      {"unknown option among numbers",
       {"derive", "0.95", "0.75", "0.75", "0", "--lighter", "0", "1", "0", "0"},
       2,
       HasSubstr("'--lighter'")},
      {"no command", {}, 2, HasSubstr("subcommand")},
      {"unknown command",
       {"lighten"},
       2,
       HasSubstr("'lighten' is not a subcommand; the subcommands are check, derive, export, "
                 "extract, import, krita, match, render, send, show, sheet")},
  };
  // The expected pieces quote English wording, so the language has to be fixed here.
  ExpectRefusals(kEnglish, refusals);
}

TEST(DeriveCommandTest, HelpExplainsTheNineParameters) {
  // The general help has to list the subcommand, and the subcommand's own help has to name it as
  // well.
  for (const auto& arguments :
       {std::vector<std::string>{"--help"}, std::vector<std::string>{"derive", "--help"}}) {
    const CliResult result = RunCliWithLanguage(kEnglish, arguments);
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.out, HasSubstr("derive"));
  }
  const CliResult derive = RunCliWithLanguage(kEnglish, {"derive", "--help"});
  // One expected piece contains a line break, because the help wraps its descriptions. A longer
  // description or another column width moves that break and changes this text.
  for (const char* text :
       {"SURFACE_Y TEXT:NUMBER REQUIRED",
        "surface luminance, a fraction 0..1 (the window shows percent)", "SHADOW_HUE_OFFSET",
        "shadow hue minus surface hue in degrees, -180..180", "SHADE_SAT_OFFSET",
        "shade saturation minus shadow saturation, a fraction -1..1",
        "with --free, any finite number\nis taken", "--free",
        "take values outside the sliders' ranges too"}) {
    EXPECT_THAT(derive.out, HasSubstr(text));
  }
}

// Each parameter just beyond either end of its slider is refused, naming the parameter and the
// range as import's shading options do; --free takes it, as the wheel and the pickup can store it.
TEST(DeriveCommandTest, ValuesBeyondTheSlidersNeedFree) {
  // Values inside all the ranges, so that the one a row replaces is the sole cause of the refusal.
  const std::vector<std::string> defaults = {"0.95", "0.75", "0.75", "0", "0", "0", "1", "0", "0"};
  struct Case {
    // Position in `defaults`, counted from 0 in the order of the command line: 0 is SURFACE_Y and
    // 8 is SHADE_SAT_OFFSET.
    std::size_t parameter;
    const char* value;
    std::string english;
  };
  // The message repeats the argument as typed, so the last row expects '1e3' and not 1000.
  const Case cases[] = {
      {0, "1.01", "SURFACE_Y: '1.01' is not a number from 0 to 1"},
      {1, "-0.5", "SHADOW_Y_RATIO: '-0.5' is not a number from 0 to 1"},
      {2, "1.5", "SHADE_Y_RATIO: '1.5' is not a number from 0 to 1"},
      {3, "361", "SURFACE_HUE: '361' is not a number from 0 to 360"},
      {3, "-1", "SURFACE_HUE: '-1' is not a number from 0 to 360"},
      {4, "181", "SHADOW_HUE_OFFSET: '181' is not a number from -180 to 180"},
      {5, "-190", "SHADE_HUE_OFFSET: '-190' is not a number from -180 to 180"},
      {6, "2", "SURFACE_SAT: '2' is not a number from 0 to 1"},
      {7, "-1.1", "SHADOW_SAT_OFFSET: '-1.1' is not a number from -1 to 1"},
      {8, "1e3", "SHADE_SAT_OFFSET: '1e3' is not a number from -1 to 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.english);
    std::vector<std::string> arguments = defaults;
    // Has to happen before "derive" is put in front, as that insertion moves each number one place
    // up and the index would then hit its neighbor.
    arguments[c.parameter] = c.value;
    arguments.insert(arguments.begin(), "derive");
    const CliResult refused = RunCliWithLanguage(kEnglish, arguments);
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    // The refusal ends with a hint at --free, so the user learns how to pass the value on purpose.
    EXPECT_EQ(refused.err,
              "tintfolio-cli: " + c.english + " (with --free, any finite number is taken)\n");

    // Goes behind the subcommand's name and before the numbers, since the option belongs to
    // `derive`. The rest of the command line stays the same, so the option alone turns the refusal
    // into a success.
    arguments.insert(arguments.begin() + 1, "--free");
    const CliResult taken = RunCli(arguments);
    EXPECT_EQ(taken.status, 0) << taken.err;
    // Acceptance is the point here, so the tones themselves are left open.
    EXPECT_THAT(taken.out, testing::StartsWith("surface "));
  }
  // The Japanese form of the same refusal, with its own wording for the --free hint; one parameter
  // stands for all.
  const CliResult japanese = RunCliWithLanguage(
      kJapanese, {"derive", "0.95", "0.75", "0.75", "400", "0", "0", "1", "0", "0"});
  EXPECT_EQ(japanese.status, 2);
  EXPECT_EQ(japanese.err,
            "tintfolio-cli: SURFACE_HUE: '400' は 0 から 360 までの数ではありません (--free "
            "を付ければ有限の数ならどれでも受け付けます)\n");
}

// The ends of every range are inside it.
TEST(DeriveCommandTest, TheEndsOfTheSlidersAreTaken) {
  // One run takes the lower end of all nine ranges and the other the upper end. A comparison that
  // excluded an end would refuse one of these runs with status 2.
  for (const auto& arguments : {
           std::vector<std::string>{"derive", "0", "0", "0", "0", "-180", "-180", "0", "-1", "-1"},
           std::vector<std::string>{"derive", "1", "1", "1", "360", "180", "180", "1", "1", "1"},
       }) {
    const CliResult result = RunCli(arguments);
    EXPECT_EQ(result.status, 0) << result.err;
  }
}

TEST(DeriveCommandTest, VersionNamesTheProgramAndItsVersion) {
  const CliResult result = RunCli({"--version"});
  EXPECT_EQ(result.status, 0);
  // The version comes from a macro, so a new version number needs no change here.
  EXPECT_EQ(result.out, std::string("tintfolio-cli ") + TINTFOLIO_VERSION + "\n");
  EXPECT_EQ(result.err, "");
}

// A float that reaches an integer conversion is brought into range first and a distance cannot
// overflow, so the sanitizers of the test build stay silent. Saturations this far from 0..1 put
// every candidate out of reach of the search, and so do luminances far from 0..1: both give
// white. The grey of a luminance beyond any level shows the low byte of int's nearest end.
TEST(DeriveCommandTest, ExtremeFiniteNumbersGiveDefinedTones) {
  // The largest finite float in decimal. It must not be rounded up to infinity when read, which
  // would have it refused like 1e39 above.
  const std::string largest = "3.4028235e38";
  // Ends in a blank so that the level can be appended directly.
  const std::string white = "255 255 255 ";
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string expected;
  };
  // The level follows the luminance even where the color falls back to white: 0.5 gives 128, 0.375
  // gives 96 and 0.28125 gives 72. For 1e38 the nearest int is 0x7FFFFFFF, whose low byte is 255;
  // for -1e38 it is 0x80000000, whose low byte is 0.
  const Case cases[] = {
      {"huge surface saturation",
       {"0.5", "0.75", "0.75", "0", "0", "0", "1e38", "0", "0"},
       "surface " + white + "128\nshadow " + white + "96\nshade " + white + "72\n"},
      {"huge luminance and hue",
       {"1e38", "0.75", "0.75", "1e38", "0", "0", "1", "0", "0"},
       "surface " + white + "255\nshadow " + white + "255\nshade " + white + "255\n"},
      {"every parameter the largest float",
       {largest, largest, largest, largest, largest, largest, largest, largest, largest},
       "surface " + white + "255\nshadow " + white + "255\nshade " + white + "255\n"},
      {"huge negative luminance, hue and saturation",
       {"-1e38", "1", "1", "-1e38", "-1e38", "-1e38", "-1e38", "-1e38", "-1e38"},
       "surface " + white + "0\nshadow " + white + "0\nshade " + white + "0\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without --free these values would be refused for their range before any tone is computed.
    std::vector<std::string> arguments{"derive", "--free"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const CliResult result = RunCli(arguments);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, c.expected);
    EXPECT_EQ(result.err, "");
  }
}

TEST(DeriveCommandTest, OutputThatCannotBeWrittenFailsTheCommand) {
  // The second argument says where standard output goes. On Linux a write to /dev/full fails as if
  // the disk were full. Such a failure may show up as late as the flush of buffered output, so a
  // command that ignored it there would report success with its result lost.
  const CliResult result =
      RunCli({"derive", "0.95", "0.75", "0.75", "0", "0", "0", "1", "0", "0"}, "/dev/full");
  // Status 1 and not 2, because the arguments themselves are in order.
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "tintfolio-cli: 標準出力に書き込めません\n");
}

}  // namespace
}  // namespace tintfolio
