/*
 * Exports palette files to the types the program can save and checks the results against worked
 * examples, then checks that refused exports leave files as they were. Each test builds its input
 * in a TempFolder of its own, runs `export` through RunCli and looks at the exit status, the
 * messages and the files left in the folder. Results of the different types go through
 * ExportForComparison, whose text is set against the expected form. The messages are expected in
 * Japanese, which RunCli gives without a language argument.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "export/file_types.h"
#include "tests/cli/run_cli.h"
#include "tests/support/hex.h"
#include "tests/support/system_reason.h"
#include "tests/support/temp_folder.h"
#include "tests/support/worked_examples.h"
#include "tests/support/zip_listing.h"

namespace tintfolio {
namespace {

using testing::ElementsAre;

// The system's reason for a missing file or folder, shared by the read and the write failure
// below.
std::string NoSuchFile() {
  return JapaneseReason(ENOENT, "そのようなファイルやディレクトリはありません");
}
using testing::HasSubstr;

// The worked example's palette as somebody might have edited it by hand: LF line ends, blank
// lines, blanks around the lines that allow them.
std::string HandEditedExample() {
  // The background number, indented and with a bare line feed where the program writes CR LF.
  std::string bytes = "  12632256\n";
  for (int slot = 0; slot < 6; ++slot) bytes += "  " + kDefaultSlotLine + "  \n";
  // The additions are an empty line, a line of blanks, a tab in front of the color set and blanks
  // behind it, and an empty line at the end. None of them may count as a color set or change one.
  return bytes + "\n   \n\t" + kExampleLine + "  \n\n";
}

// Counts line ends, so a last line without one is not included. A message that gives 1 here is a
// single, finished line.
int LineCount(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Every type, named with a blank (some types name the palette after its file), and an
// extension in capitals.
TEST(ExportCommandTest, ReproducesTheWorkedExamples) {
  const TempFolder folder;
  WriteFileForTest(folder / "in.tfp", ExamplePaletteFile());
  struct Case {
    std::string output;
    std::string expected;
  };
  // The row with capitals expects the palette back unchanged, which shows that .TFP is recognized
  // as .tfp.
  std::vector<Case> cases = {{"out.TFP", ToHex(ExamplePaletteFile())}};
  // The rows come from the program's own list of types, so a type added there is tested here as
  // well and needs an expected form in ExampleForComparison.
  for (const FileType& type : SaveFileTypes()) {
    // The name without its extension is passed along, because types that store a palette name take
    // it from the file.
    cases.push_back({"skin tones" + std::string(type.extension),
                     ExampleForComparison(type.type, "skin tones")});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    // The paths turn into strings implicitly, which std::filesystem::path allows on POSIX systems.
    const CliResult result = RunCli({"export", folder / "in.tfp", folder / c.output});
    EXPECT_EQ(result.status, 0) << result.err;
    // A successful export prints nothing on either stream.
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
  for (const FileType& type : SaveFileTypes()) {
    SCOPED_TRACE(type.extension);
    const std::string name = "out" + std::string(type.extension);
    const std::filesystem::path fromClean = folder / "from-clean" / name;
    const std::filesystem::path fromEdited = folder / "from-edited" / name;
    // ASSERT and not EXPECT, as the comparison below makes no sense when one of the two files was
    // not written.
    ASSERT_EQ(RunCli({"export", folder / "clean.tfp", fromClean}).status, 0);
    ASSERT_EQ(RunCli({"export", folder / "edited.tfp", fromEdited}).status, 0);
    EXPECT_EQ(ExportForComparison(fromEdited), ExportForComparison(fromClean));
  }
  // Writing a .tfp puts the palette into its standard form: the extra blanks and empty lines are
  // gone and the line ends are CR LF again.
  EXPECT_EQ(ReadFileForTest(folder / "from-edited" / "out.tfp"), ExamplePaletteFile());
}

TEST(ExportCommandTest, BadInputsGiveOneLineAndLeaveNoOutput) {
  std::string badSlot = ExamplePaletteFile();
  // Swaps the last digit of a ten-character number for a G and keeps the length, so the field
  // stays in its place and is merely no longer hexadecimal.
  badSlot.replace(badSlot.find("0x00A0A0A0"), 10, "0x00A0A0AG");
  std::string tooMany = ExamplePaletteFile();
  // The example already holds one color set, and 21845 more make 21846. At three swatches each
  // that is 65538, while 21845 sets give exactly the 65535 that an .aco file can hold.
  for (int set = 1; set < 21846; ++set) tooMany += kExampleLine + "\r\n";
  struct Case {
    const char* name;
    std::string input;
    const char* output;
    int status;
    // The end of the message; where it begins with a path, the changing name of the folder is left
    // out.
    std::string message;
  };
  const Case cases[] = {
      {"bad slot line", badSlot, "out.aco", 1,
       "/in.tfp\" はパレットではありません。2 行目の 2 番目の項目: '0x00A0A0AG' "
       "は整数ではありません\n"},
      {"bad color-set line", ExamplePaletteFile() + "0x12,oops\r\n", "out.colors", 1,
       "/in.tfp\" の 9 行目の 2 番目の項目: 'oops' は整数ではありません\n"},
      {"fewer than seven lines", "12632256\r\n" + kDefaultSlotLine + "\r\n", "out.ase", 1,
       "/in.tfp\" はパレットではありません。7 行以上が必要ですが、2 行しかありません。\n"},
      {"unknown extension", ExamplePaletteFile(), "out.png", 2,
       "/out.png' の拡張子は書き出せる種類ではありません: .tfp、.aco、.ase、.colors、.bmp、"
       ".gpl、.kpl、.cls のいずれかにしてください\n"},
      {"21846 color sets to .aco", tooMany, "out.aco", 1,
       "tintfolio-cli: Photoshopスウォッチ (*.aco) に書き出せるスウォッチは 65535 個 "
       "(カラーセット 21845 個) までです。このパレットは 65538 個です。\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each row keeps the list of names at the end free of files from earlier
    // rows.
    const TempFolder folder;
    WriteFileForTest(folder / "in.tfp", c.input);
    const CliResult result = RunCli({"export", folder / "in.tfp", folder / c.output});
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out, "");
    EXPECT_THAT(result.err, testing::EndsWith(c.message));
    EXPECT_EQ(LineCount(result.err), 1) << result.err;
    // Neither an output nor a temporary file may remain after a refusal.
    EXPECT_THAT(folder.Names(), ElementsAre("in.tfp"));
  }
}

// The extremes of a float in every parameter of the slots and of a colour set. The finite ones
// are a palette like any other; an infinity or NaN is refused where the line is read.
TEST(ExportCommandTest, PalettesOfExtremeParametersAreShownAndExportedOrRefused) {
  // A line with each of its nine parameters replaced by `pattern`.
  const auto withParameters = [](std::string line, const std::string& pattern) {
    // Skips three fields by stepping past three commas; the nine parameters begin there.
    std::size_t at = 0;
    for (int field = 0; field < 3; ++field) at = line.find(',', at) + 1;
    for (int field = 3; field < 12; ++field) {
      // Old and new text are both ten characters long, so the rest of the line does not move. If
      // no comma follows the last field, npos + 1 wraps to 0, but the loop is over by then and the
      // position is not used again.
      line.replace(at, 10, pattern);
      at = line.find(',', at) + 1;
    }
    return line;
  };
  const auto palette = [&](const std::string& pattern) {
    std::string bytes = "12632256\r\n";
    for (int slot = 0; slot < 6; ++slot) {
      bytes += withParameters(kDefaultSlotLine, pattern) + "\r\n";
    }
    return bytes + withParameters(kExampleLine, pattern) + "\r\n";
  };
  struct Case {
    const char* name;
    std::string pattern;
    std::string refusal;  // empty: shown and exported
  };
  const Case cases[] = {
      {"largest float", "0x7F7FFFFF", ""},
      {"lowest float", "0xFF7FFFFF", ""},
      {"1e38", "0x7E967699", ""},
      {"smallest subnormal", "0x00000001", ""},
      {"infinity", "0x7F800000",
       "はパレットではありません。2 行目の 4 番目の項目: '0x7F800000' は有限の数ではありません\n"},
      {"NaN", "0xFFC00000",
       "はパレットではありません。2 行目の 4 番目の項目: '0xFFC00000' は有限の数ではありません\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TempFolder folder;
    WriteFileForTest(folder / "in.tfp", palette(c.pattern));
    const auto expectOutcome = [&c](const CliResult& result) {
      EXPECT_EQ(result.status, c.refusal.empty() ? 0 : 1) << result.err;
      // The two branches have different matcher types. Naming Matcher<std::string> in the first
      // gives the conditional a common type to which the second can convert.
      EXPECT_THAT(result.err, c.refusal.empty() ? testing::Matcher<std::string>(testing::IsEmpty())
                                                : testing::EndsWith(c.refusal));
    };
    expectOutcome(RunCli({"show", folder / "in.tfp"}));
    for (const char* output :
         {"out.tfp", "out.aco", "out.ase", "out.colors", "out.bmp", "out.gpl"}) {
      SCOPED_TRACE(output);
      expectOutcome(RunCli({"export", folder / "in.tfp", folder / output}));
    }
  }
}

// Read as far as the NUL, the palette would be written back without the rest of the file.
TEST(ExportCommandTest, APaletteWithANulByteIsNotWrittenBackShorter) {
  const TempFolder folder;
  // Two complete color sets follow the line that gets the NUL; they are what a reader stopping at
  // the NUL would lose.
  std::string bytes = ExamplePaletteFile() + kExampleLine + "\r\n" + kExampleLine + "\r\n";
  bytes[bytes.find(",a\r\n") + 1] = '\0';
  WriteFileForTest(folder / "p.tfp", bytes);

  // Input and output are the same file, so a shortened palette would destroy the only copy.
  const CliResult result = RunCli({"export", folder / "p.tfp", folder / "p.tfp"});

  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "tintfolio-cli: ファイル \"" + (folder / "p.tfp").string() +
                            "\" はパレットではありません。8 行目に NUL バイトがあります。\n");
  EXPECT_EQ(ReadFileForTest(folder / "p.tfp"), bytes);
}

TEST(ExportCommandTest, FilesThatCannotBeReadOrWrittenAreNamed) {
  const TempFolder folder;
  WriteFileForTest(folder / "in.tfp", ExamplePaletteFile());
  // The parent folder does not exist, and the export is expected to report that and not to create
  // it.
  const std::filesystem::path unwritable = folder / "no-folder" / "out.bmp";
  const CliResult write = RunCli({"export", folder / "in.tfp", unwritable});
  EXPECT_EQ(write.status, 1);
  EXPECT_EQ(write.err, "tintfolio-cli: ファイル \"" + unwritable.string() +
                           "\" を作成できません。" + NoSuchFile() + "\n");
  const CliResult read = RunCli({"export", folder / "none.tfp", folder / "out.bmp"});
  EXPECT_EQ(read.status, 1);
  EXPECT_EQ(read.err, "tintfolio-cli: ファイル " + (folder / "none.tfp").string() +
                          " は開けません。 " + NoSuchFile() + " \n");
  // A missing input must not leave an empty out.bmp behind either.
  EXPECT_THAT(folder.Names(), ElementsAre("in.tfp"));
}

// ln -s src.tfp alias.aco; export src.tfp alias.aco would replace the palette with .aco bytes.
TEST(ExportCommandTest, AnExportOverItsOwnInputIsRefused) {
  const TempFolder folder;
  WriteFileForTest(folder / "src.tfp", ExamplePaletteFile());
  std::filesystem::create_symlink(folder / "src.tfp", folder / "alias.aco");
  // The two names differ, so comparing them as text would not reveal that they lead to one file.
  // The message quotes the link as typed, not the file it leads to.
  const CliResult result = RunCli({"export", folder / "src.tfp", folder / "alias.aco"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "tintfolio-cli: ファイル \"" + (folder / "alias.aco").string() +
                            "\" には書き出せません。読み込むファイル \"" +
                            (folder / "src.tfp").string() + "\" と同じファイルです。\n");
  EXPECT_EQ(ReadFileForTest(folder / "src.tfp"), ExamplePaletteFile());
  // A palette written onto itself as .tfp stays a palette, so this case is allowed; the refusal is
  // for another type over the input.
  EXPECT_EQ(RunCli({"export", folder / "src.tfp", folder / "src.tfp"}).status, 0);
}

TEST(ExportCommandTest, AFailedExportKeepsTheOldOutput) {
  const TempFolder folder;
  // The last line is no color set, which makes the export fail after the output has been named.
  WriteFileForTest(folder / "in.tfp", ExamplePaletteFile() + "not a color set\r\n");
  WriteFileForTest(folder / "out.aco", "old");
  EXPECT_EQ(RunCli({"export", folder / "in.tfp", folder / "out.aco"}).status, 1);
  // The old bytes survive, so the output must not be emptied before the input has proved readable.
  EXPECT_EQ(ReadFileForTest(folder / "out.aco"), "old");
}

// The input does not exist here. Status 2 shows that the missing argument is reported before the
// file is looked for.
TEST(ExportCommandTest, NeedsBothPaths) {
  const CliResult result = RunCli({"export", "in.tfp"});
  EXPECT_EQ(result.status, 2);
  EXPECT_THAT(result.err, HasSubstr("OUTPUT"));
}

}  // namespace
}  // namespace tintfolio
