#include <gtest/gtest.h>

#include "tests/cli/run_cli.h"
#include "tests/support/temp_folder.h"
#include "tests/support/worked_examples.h"

namespace tintfolio {
namespace {

TEST(ShowCommandTest, ListsBackgroundSlotsAndColorSets) {
  const TempFolder folder;
  std::string file = ExamplePaletteFile();
  file.replace(0, 8, "0xFF8000");
  file.replace(file.find("0x00808080"), 10, "0x00123456");
  const std::string numbers = kExampleLine.substr(0, kExampleLine.size() - 1);
  file += numbers + "\x94\xA7,more\r\n" + numbers + "\r\n" + "0x1,2,3\r\n";
  WriteFileForTest(folder / "p.tfp", file);

  const CliResult result = RunCli({"show", folder / "p.tfp"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out,
            "background 255 128 0\n"
            "slot 0 0x00123456 0x00A0A0A0 0x00C0C0C0\n"
            "slot 1 0x00808080 0x00A0A0A0 0x00C0C0C0\n"
            "slot 2 0x00808080 0x00A0A0A0 0x00C0C0C0\n"
            "slot 3 0x00808080 0x00A0A0A0 0x00C0C0C0\n"
            "slot 4 0x00808080 0x00A0A0A0 0x00C0C0C0\n"
            "slot 5 0x00808080 0x00A0A0A0 0x00C0C0C0\n"
            "set 0 255,128,0 128,64,0 64,32,0 a\n"
            "set 1 255,128,0 128,64,0 64,32,0 肌\n"
            "set 2 255,128,0 128,64,0 64,32,0\n"
            "set 3 error '' は整数ではありません\n");
}

TEST(ShowCommandTest, RefusesWhatIsNoPaletteWithOneLine) {
  const TempFolder folder;
  std::string badSlot = ExamplePaletteFile();
  badSlot.replace(badSlot.find("0x3F733333"), 10, "0.95");
  WriteFileForTest(folder / "bad.tfp", badSlot);
  WriteFileForTest(folder / "short.tfp", "12632256\n");
  struct Case {
    const char* name;
    std::filesystem::path input;
    std::string err;
  };
  const Case cases[] = {
      {"bad slot line", folder / "bad.tfp", "tintfolio-cli: '0.95' は整数ではありません\n"},
      {"fewer than seven lines", folder / "short.tfp",
       "tintfolio-cli: " + (folder / "short.tfp").string() +
           " is not a palette: it has fewer than seven lines\n"},
      {"missing", folder / "none.tfp",
       "tintfolio-cli: ファイル " + (folder / "none.tfp").string() +
           " は開けません。 No such file or directory \n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliResult result = RunCli({"show", c.input});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, c.err);
  }
}

}  // namespace
}  // namespace tintfolio
