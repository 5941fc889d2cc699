#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include "tests/cli/run_cli.h"
#include "tests/support/system_reason.h"
#include "tests/support/temp_folder.h"
#include "tests/support/worked_examples.h"

namespace tintfolio {
namespace {

using testing::HasSubstr;

TEST(ShowCommandTest, ListsBackgroundSlotsAndColorSets) {
  const TempFolder folder;
  std::string file = ExamplePaletteFile();
  file.replace(0, 8, "0xFF8000");
  file.replace(file.find("0x00808080"), 10, "0x00123456");
  const std::string numbers = kExampleLine.substr(0, kExampleLine.size() - 1);
  file += numbers + "\x94\xA7,more\r\n" + numbers + "\r\n" + "0x1,2,3\r\n";
  WriteFileForTest(folder / "p.tfp", file);

  const CliResult result = RunCli({"show", folder / "p.tfp"});
  EXPECT_EQ(result.status, 1) << "one line does not parse";
  EXPECT_EQ(result.err, "tintfolio-cli: カラーセットの行 4 行のうち 1 行を読み取れません\n");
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
            "set 3 error ファイル \"" +
                (folder / "p.tfp").string() +
                "\" の 11 行目の 4 番目の項目: '' は整数ではありません\n");
}

TEST(ShowCommandTest, ListsEveryGoodLineAndNamesTheFileLineOfEachBadOne) {
  const TempFolder folder;
  std::string file = ExamplePaletteFile() + "\r\n\r\n";
  file += kExampleLine.substr(0, 11) + "0x1FFFFFFFF" + kExampleLine.substr(21) + "\n";
  file += kExampleLine + "\n\n";
  file += kExampleLine.substr(0, 33) + "0x7F800000" + kExampleLine.substr(43) + "\n";
  WriteFileForTest(folder / "p.tfp", file);

  const CliResult result = RunCli({"show", folder / "p.tfp"});

  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "tintfolio-cli: カラーセットの行 4 行のうち 2 行を読み取れません\n");
  EXPECT_THAT(result.out,
              HasSubstr("set 0 255,128,0 128,64,0 64,32,0 a\n"
                        "set 1 error ファイル \"" +
                        (folder / "p.tfp").string() +
                        "\" の 11 行目の 2 番目の項目: '0x1FFFFFFFF' は整数ではありません\n"
                        "set 2 255,128,0 128,64,0 64,32,0 a\n"
                        "set 3 error ファイル \"" +
                        (folder / "p.tfp").string() +
                        "\" の 14 行目の 4 番目の項目: '0x7F800000' は有限の数ではありません\n"));
}

// Names are text from a file; printed raw, escape sequences in them would drive the terminal.
TEST(ShowCommandTest, PrintsControlCharactersInNamesEscaped) {
  const TempFolder folder;
  const std::string numbers = kExampleLine.substr(0, kExampleLine.size() - 1);
  WriteFileForTest(folder / "p.tfp", ExamplePaletteFile() + numbers + "\x1b]0;owned\x07x\r\n" +
                                         numbers + "\x1b[2J\x7f\x94\xA7\r\n");

  const CliResult result = RunCli({"show", folder / "p.tfp"});

  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_THAT(result.out, HasSubstr("set 1 255,128,0 128,64,0 64,32,0 \\x1b]0;owned\\x07x\n"
                                    "set 2 255,128,0 128,64,0 64,32,0 \\x1b[2J\\x7f肌\n"));
}

TEST(ShowCommandTest, OutputThatCannotBeWrittenFailsTheCommand) {
  const TempFolder folder;
  WriteFileForTest(folder / "p.tfp", ExamplePaletteFile());
  const CliResult result = RunCli({"show", folder / "p.tfp"}, "/dev/full");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "tintfolio-cli: 標準出力に書き込めません\n");
}

TEST(ShowCommandTest, RefusesWhatIsNoPaletteWithOneLine) {
  const TempFolder folder;
  std::string badSlot = ExamplePaletteFile();
  badSlot.replace(badSlot.find("0x3F733333"), 10, "0.95");
  WriteFileForTest(folder / "bad.tfp", badSlot);
  WriteFileForTest(folder / "short.tfp", "12632256\n");
  WriteFileForTest(folder / "zeros.tfp", std::string(1 << 20, '\0'));
  std::string nulInName = ExamplePaletteFile() + kExampleLine + "\r\n";
  nulInName[nulInName.find(",a\r\n") + 1] = '\0';
  WriteFileForTest(folder / "nul.tfp", nulInName);
  ASSERT_EQ(::mkfifo((folder / "fifo.tfp").c_str(), 0600), 0);
  const auto noPalette = [&folder](const char* name, const std::string& reason) {
    return "tintfolio-cli: ファイル \"" + (folder / name).string() +
           "\" はパレットではありません。" + reason + "\n";
  };
  const auto cannotOpen = [](const std::filesystem::path& path, const std::string& reason) {
    return "tintfolio-cli: ファイル " + path.string() + " は開けません。 " + reason + " \n";
  };
  struct Case {
    const char* name;
    std::filesystem::path input;
    std::string err;
  };
  const Case cases[] = {
      {"bad slot line", folder / "bad.tfp",
       noPalette("bad.tfp", "2 行目の 4 番目の項目: '0.95' は整数ではありません")},
      {"fewer than seven lines", folder / "short.tfp",
       noPalette("short.tfp", "7 行以上が必要ですが、1 行しかありません。")},
      {"a megabyte of NUL bytes", folder / "zeros.tfp",
       noPalette("zeros.tfp", "7 行以上が必要ですが、0 行しかありません。")},
      {"a NUL byte in a name", folder / "nul.tfp",
       noPalette("nul.tfp", "8 行目に NUL バイトがあります。")},
      {"missing", folder / "none.tfp",
       cannotOpen(folder / "none.tfp",
                  JapaneseReason(ENOENT, "そのようなファイルやディレクトリはありません"))},
      {"a FIFO", folder / "fifo.tfp",
       cannotOpen(folder / "fifo.tfp", "通常のファイルではありません")},
      {"an endless device", "/dev/zero", cannotOpen("/dev/zero", "通常のファイルではありません")},
      {"a folder", folder.path(),
       cannotOpen(folder.path(), JapaneseReason(EISDIR, "ディレクトリです"))},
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

namespace tintfolio {
namespace {

TEST(ShowCommandTest, NamesTheLightnessOfSlotsAndSetsThatAreNotLuma) {
  const TempFolder folder;
  std::string file = ExamplePaletteFile();
  const std::size_t secondSlot = file.find("\r\n", file.find("\r\n") + 2) + 2;
  const std::size_t secondSlotEnd = file.find("\r\n", secondSlot);
  file.insert(secondSlotEnd, ",lightness=oklab");
  file += kExampleLine.substr(0, kExampleLine.size() - 1) + "skin,lightness=cielab\r\n";
  WriteFileForTest(folder / "p.tfp", file);

  const CliResult result = RunCli({"show", folder / "p.tfp"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_THAT(result.out, HasSubstr("slot 0 0x00808080 0x00A0A0A0 0x00C0C0C0\n"
                                    "slot 1 0x00808080 0x00A0A0A0 0x00C0C0C0 lightness=oklab\n"));
  EXPECT_THAT(result.out, HasSubstr("set 1 255,128,0 128,64,0 64,32,0 lightness=cielab skin\n"));
}

}  // namespace
}  // namespace tintfolio
