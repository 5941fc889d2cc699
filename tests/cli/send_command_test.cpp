#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "tests/cli/run_cli.h"
#include "tests/support/hex.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_folder.h"
#include "tests/support/worked_examples.h"
#include "tests/support/zip_listing.h"

namespace tintfolio {
namespace {

// A home, XDG folders and a PATH of the test's own, so that the programs and folders of the
// machine's user are neither seen nor touched. Krita and GIMP 2.10 are installed and have been
// started once; Inkscape has left its palette folder.
class SendCommandTest : public testing::Test {
 protected:
  SendCommandTest()
      : environment_({{"HOME", (folder_ / "home").string()},
                      {"XDG_CONFIG_HOME", (folder_ / "config").string()},
                      {"XDG_DATA_HOME", (folder_ / "data").string()},
                      {"PATH", (folder_ / "bin").string()}}) {
    for (const char* made : {"bin", "data/krita", "config/GIMP/2.10", "config/inkscape/palettes"}) {
      std::filesystem::create_directories(folder_ / made);
    }
    WriteFileForTest(folder_ / "bin/krita", "");
    WriteFileForTest(folder_ / "bin/gimp-2.10", "");
    WriteFileForTest(folder_ / "p.tfp", ExamplePaletteFile());
  }

  std::string Path(const std::string& relative) const { return (folder_ / relative).string(); }
  std::string GimpFile() const { return Path("config/GIMP/2.10/palettes/p.gpl"); }
  std::string InkscapeFile() const { return Path("config/inkscape/palettes/p.gpl"); }
  std::string KritaFile() const { return Path("data/krita/palettes/p.kpl"); }

  TempFolder folder_;
  ScopedEnvironment environment_;
};

TEST_F(SendCommandTest, ListsTheProgramsFoundAndTheirFolders) {
  std::filesystem::create_directories(folder_ /
                                      "data/flatpak/app/org.kde.krita/current/active/files/bin");
  WriteFileForTest(folder_ / "data/flatpak/app/org.kde.krita/current/active/files/bin/krita", "");
  const CliResult result = RunCli({"send", "--list"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, "krita native " + Path("data/krita/palettes") + "\n" + "krita flatpak " +
                            Path("home/.var/app/org.kde.krita/data/krita/palettes") + "\n" +
                            "gimp native " + Path("config/GIMP/2.10/palettes") + "\n" +
                            "inkscape native " + Path("config/inkscape/palettes") + "\n");
}

TEST_F(SendCommandTest, WritesEachProgramsFormatWhereItReadsPalettes) {
  const CliResult result = RunCli({"send", "--to", "gimp,krita,inkscape", Path("p.tfp")});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out,
            "gimp: " + GimpFile() + " に送りました\n" +
                "GIMP 2.10 ではパレット一覧の更新ボタンを押すと現れます\n" +
                "krita: " + KritaFile() + " に送りました\n" +
                "Krita はパレットを起動時に読み込みます。起動中なら再起動してください\n" +
                "inkscape: " + InkscapeFile() + " に送りました\n" +
                "Inkscape はパレットを起動時に読み込みます。起動中なら再起動してください\n");
  EXPECT_EQ(ToHex(ReadFileForTest(GimpFile())), ToHex(ExampleGplFile("p")));
  EXPECT_EQ(ToHex(ReadFileForTest(InkscapeFile())), ToHex(ExampleGplFile("p")));
  EXPECT_EQ(ZipListing(ReadFileForTest(KritaFile())), ExampleKplListing("p"));

  const CliResult again = RunCliWithLanguage(kEnglish, {"send", "--to", "gimp", Path("p.tfp")});
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(again.out, "gimp: sent to " + GimpFile() +
                           "\nIn GIMP 2.10, the refresh button of the Palettes list shows it\n");
}

// Krita installed twice, as a Debian package and as a Flatpak: a program counts as sent when one
// of them got the palette, and what became of the other is a note.
TEST_F(SendCommandTest, AProgramInstalledTwiceIsSentWhenOneCopyWasWritten) {
  const std::filesystem::path flatpakBin =
      folder_ / "data/flatpak/app/org.kde.krita/current/active/files/bin";
  std::filesystem::create_directories(flatpakBin);
  WriteFileForTest(flatpakBin / "krita", "");
  const std::string flatpakKrita = Path("home/.var/app/org.kde.krita/data/krita");
  struct Case {
    const char* name;
    bool nativeStarted;
    bool flatpakStarted;
    int status;
    int copies;
  };
  const Case cases[] = {
      {"both started", true, true, 0, 2},
      {"only the Debian package started", true, false, 0, 1},
      {"only the Flatpak started", false, true, 0, 1},
      {"neither started", false, false, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(folder_ / "data/krita");
    std::filesystem::remove_all(flatpakKrita);
    if (c.nativeStarted) std::filesystem::create_directories(folder_ / "data/krita");
    if (c.flatpakStarted) std::filesystem::create_directories(flatpakKrita);

    const CliResult result = RunCli({"send", "--to", "krita", Path("p.tfp")});

    EXPECT_EQ(result.status, c.status) << result.err;
    const std::string missing = "Krita のフォルダー \"";
    const std::string told = c.status == 0 ? result.out : result.err;
    EXPECT_EQ(told.find(missing) != std::string::npos, c.copies < 2) << told;
    EXPECT_EQ(result.err.empty(), c.status == 0) << result.err;
    EXPECT_EQ(std::filesystem::exists(KritaFile()), c.nativeStarted);
    EXPECT_EQ(std::filesystem::exists(flatpakKrita + "/palettes/p.kpl"), c.flatpakStarted);
  }
}

// The editor keeps p.tfp up to date in Inkscape; a command that writes p.tfp updates the copy as
// the editor's Save does, and says so.
TEST_F(SendCommandTest, CommandsThatWriteTheNativeFileUpdateTheLinkedCopies) {
  WriteFileForTest(folder_ / "extra.hex", "#102030\n");
  QImage picture(4, 4, QImage::Format_RGB32);
  picture.fill(QColor(40, 80, 120));
  ASSERT_TRUE(picture.save(QString::fromStdString(Path("p.png"))));
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
  };
  const Case cases[] = {
      {"import --append", {"import", "--append", Path("extra.hex"), Path("p.tfp")}},
      {"extract --append", {"extract", "--append", "--count", "2", Path("p.png"), Path("p.tfp")}},
      {"export to itself", {"export", Path("p.tfp"), Path("p.tfp")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileForTest(folder_ / "p.tfp", ExamplePaletteFile());
    ASSERT_EQ(RunCli({"send", "--to", "inkscape", Path("p.tfp")}).status, 0);
    const std::filesystem::path record = folder_ / "config/Tintfolio/sent-palettes";
    WriteFileForTest(record, ReadFileForTest(record) + "link\tinkscape\t" + Path("p.tfp") + "\n");

    const CliResult result = RunCli(c.arguments);

    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_THAT(result.out, testing::HasSubstr("inkscape: " + InkscapeFile() + " に送りました\n"));
    const std::string updated = ReadFileForTest(InkscapeFile());
    ASSERT_EQ(RunCli({"send", "--to", "inkscape", Path("p.tfp")}).status, 0);
    EXPECT_EQ(ReadFileForTest(InkscapeFile()), updated) << "the copy was up to date";
    std::filesystem::remove(record);
    std::filesystem::remove(InkscapeFile());
  }
}

TEST_F(SendCommandTest, LeavesAFileItDidNotWriteAloneUnlessForced) {
  WriteFileForTest(InkscapeFile(), "theirs");
  const CliResult japanese = RunCli({"send", "--to", "inkscape,krita", Path("p.tfp")});
  EXPECT_EQ(japanese.status, 1);
  EXPECT_EQ(japanese.err, "tintfolio-cli: ファイル \"" + InkscapeFile() +
                              "\" は Tintfolio が書いたものではないか、書いた後に変わっているので、"
                              "そのままにしました（置き換えるには --force）\n"
                              "tintfolio-cli: 1 個のファイルは送れませんでした\n");
  EXPECT_THAT(japanese.out, testing::HasSubstr("krita: " + KritaFile() + " に送りました\n"));
  EXPECT_EQ(ReadFileForTest(InkscapeFile()), "theirs");

  const CliResult english =
      RunCliWithLanguage(kEnglish, {"send", "--to", "inkscape", Path("p.tfp")});
  EXPECT_EQ(english.status, 1);
  EXPECT_EQ(english.out, "");
  EXPECT_EQ(english.err, "tintfolio-cli: Left \"" + InkscapeFile() +
                             "\" alone: Tintfolio did not write it, or it has changed since "
                             "(--force replaces it)\ntintfolio-cli: files not sent: 1\n");

  const CliResult forced = RunCli({"send", "--force", "--to", "inkscape", Path("p.tfp")});
  EXPECT_EQ(forced.status, 0);
  EXPECT_EQ(ToHex(ReadFileForTest(InkscapeFile())), ToHex(ExampleGplFile("p")));

  WriteFileForTest(InkscapeFile(), "theirs again");
  EXPECT_EQ(RunCli({"send", "--to", "inkscape", Path("p.tfp")}).status, 1);
  EXPECT_EQ(ReadFileForTest(InkscapeFile()), "theirs again");
}

TEST_F(SendCommandTest, RefusesWhatItCannotDoBeforeWritingAnything) {
  const std::string palette = Path("p.tfp");
  const Refusal japanese[] = {
      {"an unknown program",
       {"send", "--to", "krita,paint", palette},
       2,
       "tintfolio-cli: --to: 'paint' というペイントソフトは知りません。krita, gimp, gimp3, "
       "inkscape, mypaint のいずれかにしてください\n"},
      {"a program not found",
       {"send", "--to", "krita,mypaint", palette},
       1,
       "tintfolio-cli: mypaint が見つかりません。インストールされておらず、パレットの"
       "フォルダーもありません\n"},
      {"no palette", {"send", "--to", "krita"}, 2, "tintfolio-cli: PALETTE がありません\n"},
  };
  const Refusal english[] = {
      {"an unknown program",
       {"send", "--to", "paint", palette},
       2,
       "tintfolio-cli: --to: 'paint' is no painting program Tintfolio knows: use krita, gimp, "
       "gimp3, inkscape, mypaint\n"},
      {"a program not found",
       {"send", "--to", "krita,gimp3", palette},
       1,
       "tintfolio-cli: gimp3 is not found: it is not installed and has no palette folder\n"},
      {"--list and a palette",
       {"send", "--list", palette},
       2,
       "tintfolio-cli: --list takes no programs and no palette\n"},
      {"no programs", {"send", palette}, 2, "tintfolio-cli: --to or --list is required\n"},
  };
  const auto nothingWritten = [this] { EXPECT_FALSE(std::filesystem::exists(KritaFile())); };
  ExpectRefusals(kJapanese, japanese, nothingWritten);
  ExpectRefusals(kEnglish, english, nothingWritten);
}

}  // namespace
}  // namespace tintfolio
