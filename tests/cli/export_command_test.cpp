#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/cli/run_cli.h"
#include "tests/support/hex.h"
#include "tests/support/temp_folder.h"
#include "tests/support/worked_examples.h"
#include "tests/support/zip_listing.h"

namespace tintfolio {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The worked example's palette as somebody might have edited it by hand: LF line ends, blank
// lines, blanks around the lines that allow them.
std::string HandEditedExample() {
  std::string bytes = "  12632256\n";
  for (int slot = 0; slot < 6; ++slot) bytes += "  " + kDefaultSlotLine + "  \n";
  return bytes + "\n   \n\t" + kExampleLine + "  \n\n";
}

int LineCount(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(ExportCommandTest, ReproducesTheWorkedExamples) {
  const TempFolder folder;
  WriteFileForTest(folder / "in.tfp", ExamplePaletteFile());
  struct Case {
    const char* output;
    std::string expected;
  };
  const Case cases[] = {
      {"out.aco", ToHex(ExampleAcoFile())},
      {"out.ase", ToHex(ExampleAseFile())},
      {"out.colors", ToHex(ExampleColorsFile())},
      {"out.bmp", ToHex(ExampleBitmap())},
      {"out.TFP", ToHex(ExamplePaletteFile())},
      {"skin tones.gpl", ToHex(ExampleGplFile("skin tones"))},
      {"skin tones.kpl", ExampleKplListing("skin tones")},
      {"skin tones.cls", ToHex(ExampleClsFile("skin tones"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    const CliResult result = RunCli({"export", folder / "in.tfp", folder / c.output});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out + result.err, "");
    EXPECT_EQ(ExportForComparison(folder / c.output), c.expected);
  }
}

TEST(ExportCommandTest, AHandEditedFileExportsLikeItsCleanTwin) {
  const TempFolder folder;
  WriteFileForTest(folder / "clean.tfp", ExamplePaletteFile());
  WriteFileForTest(folder / "edited.tfp", HandEditedExample());
  // Same file names in two folders: some types name the palette after its file.
  std::filesystem::create_directory(folder / "from-clean");
  std::filesystem::create_directory(folder / "from-edited");
  for (const char* type : {".aco", ".ase", ".colors", ".bmp", ".tfp", ".gpl", ".kpl", ".cls"}) {
    SCOPED_TRACE(type);
    const std::string name = std::string("out") + type;
    const std::filesystem::path fromClean = folder / "from-clean" / name;
    const std::filesystem::path fromEdited = folder / "from-edited" / name;
    ASSERT_EQ(RunCli({"export", folder / "clean.tfp", fromClean}).status, 0);
    ASSERT_EQ(RunCli({"export", folder / "edited.tfp", fromEdited}).status, 0);
    EXPECT_EQ(ExportForComparison(fromEdited), ExportForComparison(fromClean));
  }
  EXPECT_EQ(ReadFileForTest(folder / "from-edited" / "out.tfp"), ExamplePaletteFile());
}

TEST(ExportCommandTest, BadInputsGiveOneLineAndLeaveNoOutput) {
  std::string badSlot = ExamplePaletteFile();
  badSlot.replace(badSlot.find("0x00A0A0A0"), 10, "0x00A0A0AG");
  std::string tooMany = ExamplePaletteFile();
  for (int set = 1; set < 21846; ++set) tooMany += kExampleLine + "\r\n";
  struct Case {
    const char* name;
    std::string input;
    const char* output;
    int status;
    std::string message;
  };
  const Case cases[] = {
      {"bad slot line", badSlot, "out.aco", 1,
       "tintfolio-cli: '0x00A0A0AG' は整数ではありません\n"},
      {"bad color-set line", ExamplePaletteFile() + "0x12,oops\r\n", "out.colors", 1,
       "tintfolio-cli: 'oops' は整数ではありません\n"},
      {"fewer than seven lines", "12632256\r\n" + kDefaultSlotLine + "\r\n", "out.ase", 1,
       "is not a palette: it has fewer than seven lines\n"},
      {"unknown extension", ExamplePaletteFile(), "out.png", 2,
       "/out.png' names no type to write: use .tfp, .aco, .ase, .colors, .bmp, .gpl, .kpl or "
       ".cls\n"},
      {"21846 color sets to .aco", tooMany, "out.aco", 1,
       "tintfolio-cli: Photoshopスウォッチ (*.aco) に書き出せるスウォッチは 65535 個 "
       "(カラーセット 21845 個) までです。このパレットは 65538 個です。\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TempFolder folder;
    WriteFileForTest(folder / "in.tfp", c.input);
    const CliResult result = RunCli({"export", folder / "in.tfp", folder / c.output});
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out, "");
    EXPECT_THAT(result.err, testing::EndsWith(c.message));
    EXPECT_EQ(LineCount(result.err), 1) << result.err;
    EXPECT_THAT(folder.Names(), ElementsAre("in.tfp"));
  }
}

TEST(ExportCommandTest, FilesThatCannotBeReadOrWrittenAreNamed) {
  const TempFolder folder;
  WriteFileForTest(folder / "in.tfp", ExamplePaletteFile());
  const std::filesystem::path unwritable = folder / "no-folder" / "out.bmp";
  const CliResult write = RunCli({"export", folder / "in.tfp", unwritable});
  EXPECT_EQ(write.status, 1);
  EXPECT_EQ(write.err, "tintfolio-cli: ファイル \"" + unwritable.string() +
                           "\" を作成できません。No such file or directory\n");
  const CliResult read = RunCli({"export", folder / "none.tfp", folder / "out.bmp"});
  EXPECT_EQ(read.status, 1);
  EXPECT_EQ(read.err, "tintfolio-cli: ファイル " + (folder / "none.tfp").string() +
                          " は開けません。 No such file or directory \n");
  EXPECT_THAT(folder.Names(), ElementsAre("in.tfp"));
}

TEST(ExportCommandTest, AFailedExportKeepsTheOldOutput) {
  const TempFolder folder;
  WriteFileForTest(folder / "in.tfp", ExamplePaletteFile() + "not a color set\r\n");
  WriteFileForTest(folder / "out.aco", "old");
  EXPECT_EQ(RunCli({"export", folder / "in.tfp", folder / "out.aco"}).status, 1);
  EXPECT_EQ(ReadFileForTest(folder / "out.aco"), "old");
}

TEST(ExportCommandTest, NeedsBothPaths) {
  const CliResult result = RunCli({"export", "in.tfp"});
  EXPECT_EQ(result.status, 2);
  EXPECT_THAT(result.err, HasSubstr("OUTPUT"));
}

}  // namespace
}  // namespace tintfolio
