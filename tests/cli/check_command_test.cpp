/*
 * Runs the check command on small palettes written to a temporary folder and compares exit status,
 * output and error text. Sets are built from greys, so that the expected lightness can be worked
 * out by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "palette/color_set_line.h"
#include "tests/cli/run_cli.h"
#include "tests/support/temp_folder.h"
#include "tests/support/worked_examples.h"

namespace tintfolio {
namespace {

// A palette of the default slots and these list lines.
std::string PaletteOf(const std::string& lines) {
  // The first line and six slot lines come before the list, so `lines` starts with set 0 and must
  // bring its own line ends.
  std::string file = "12632256\r\n";
  for (int slot = 0; slot < 6; ++slot) file += kDefaultSlotLine + "\r\n";
  return file + lines;
}

std::string GreySet(int surface, int shadow, int shade, const char* name,
                    LightnessModel model = LightnessModel::kClassic) {
  return FormatColorSet(
             {GreyColor(surface), GreyColor(shadow), GreyColor(shade), {}, name, model}) +
         "\r\n";
}

// Greys, whose L* is known: 255 is 100, 200 is 80.6, 180 is 73.3, 150 is 62.1, 119 is 50.0,
// 100 is 42.4, 90 is 38.2 and 30 is 11.3.
TEST(CheckCommandTest, ListsEachSetsLightnessAndTheSpreadOfItsSteps) {
  const TempFolder folder;
  WriteFileForTest(
      folder / "p.tfp",
      PaletteOf(GreySet(255, 180, 119, "a") + GreySet(200, 150, 100, "b") +
                GreySet(180, 119, 90, "c") + GreySet(150, 90, 30, "", LightnessModel::kOkLab)));

  const CliResult result = RunCliWithLanguage({"LANG=en_US.UTF-8"}, {"check", folder / "p.tfp"});
  EXPECT_EQ(result.status, 0) << result.err;
  // The shadow steps in order are -26.7, -23.8, -23.3 and -18.5; the median is the mean of the
  // middle two, about -23.6, and the spread is 26.7 - 18.5 = 8.2. Set 0 lies about 3.1 from it and
  // gets no note, set 1 about 5.0 and does. Distances come from unrounded values, so they may
  // differ by 0.1 from the printed ones.
  EXPECT_EQ(result.out,
            "set 0 classic 100.0 70.6 46.7 L* 100.0 73.3 50.0 steps -26.7 -23.3 a\n"
            "set 1 classic 78.4 58.8 39.2 L* 80.6 62.1 42.4 steps -18.5 -19.7 b\n"
            "set 2 classic 70.6 46.7 35.3 L* 73.3 50.0 38.2 steps -23.3 -11.8 c\n"
            "set 3 oklab 62.0 38.4 13.2 L* 62.1 38.2 11.3 steps -23.8 -27.0\n"
            "shadow step L* median -23.6 from -26.7 to -18.5 spread 8.2\n"
            "note set 1 (b): its shadow step lies 5.0 L* from the median\n"
            "shade step L* median -21.5 from -27.0 to -11.8 spread 15.2\n"
            "note set 2 (c): its shade step lies 9.7 L* from the median\n"
            "note set 3: its shade step lies -5.5 L* from the median\n");
}

TEST(CheckCommandTest, ListsEveryGoodSetAndFailsForABadOne) {
  const TempFolder folder;
  // The second list line is no readable set. The first must still be listed, and only the exit
  // status and the count on the error output tell of the failure as a whole.
  WriteFileForTest(folder / "p.tfp", PaletteOf(GreySet(255, 180, 119, "a") + "0x1\r\n"));
  const CliResult result = RunCli({"check", folder / "p.tfp"});
  EXPECT_EQ(result.status, 1);
  EXPECT_THAT(result.out, testing::StartsWith("set 0 classic 100.0"));
  EXPECT_THAT(result.out, testing::HasSubstr("set 1 error "));
  EXPECT_EQ(result.err, "tintfolio-cli: カラーセットの行 2 行のうち 1 行を読み取れません\n");
}

}  // namespace
}  // namespace tintfolio
