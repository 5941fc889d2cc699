/*
 * Sends a palette to programs in a throw-away home and checks the copies, the outcomes and the
 * record kept of them. The record ties each copy to a fingerprint of its content and to its source
 * palette, and a later send consults it to decide whether it may replace the file. The same record
 * holds the links between palettes and programs that a resend goes through. Most trouble with a
 * single copy is reported in the result, while a bad palette line or an unwritable record throws
 * and leaves no copy.
 */
#include "send/send_palette.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>

#include "base/errors.h"
#include "send/send_record.h"
#include "tests/support/error_message.h"
#include "tests/support/hex.h"
#include "tests/support/system_reason.h"
#include "tests/support/temp_folder.h"
#include "tests/support/worked_examples.h"
#include "tests/support/zip_listing.h"

namespace tintfolio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Krita installed and started once, and a folder Inkscape left: two programs to send to, in a
// home of the test's own.
class SendPaletteTest : public testing::Test {
 protected:
  // Krita is found by its executable and Inkscape by its palette folder. Krita's own folder exists
  // but palettes under it does not, so the first send has to create it.
  SendPaletteTest() {
    std::filesystem::create_directories(folder_ / "bin");
    WriteFileForTest(folder_ / "bin/krita", "");
    std::filesystem::create_directories(folder_ / "data/krita");
    std::filesystem::create_directories(InkscapeFolder());
    palette_.lines = {kExampleLine};
  }

  SendEnvironment Environment() const {
    return {folder_ / "home", folder_ / "config", folder_ / "data", {folder_ / "bin"}, {}};
  }
  std::filesystem::path KritaFile() const { return folder_ / "data/krita/palettes/skin.kpl"; }
  std::filesystem::path InkscapeFolder() const { return folder_ / "config/inkscape/palettes"; }
  std::filesystem::path InkscapeFile() const { return InkscapeFolder() / "skin.gpl"; }
  // No test creates this file: the path gives the copies their name and the record its source,
  // while the content comes from palette_.
  std::filesystem::path PalettePath() const { return folder_ / "skin.tfp"; }

  // Searches again on each call, so a test may change folders between two sends. ASSERT_NE cannot
  // be used in a function that returns a value, so a missing program is reported as a failure and
  // an empty one returned.
  PaintingProgram Program(std::string_view name) const {
    const std::vector<PaintingProgram> programs = FindPaintingPrograms(Environment());
    const PaintingProgram* program = ProgramNamed(programs, name);
    EXPECT_NE(program, nullptr) << name;
    return program == nullptr ? PaintingProgram{} : *program;
  }

  SendResult Send(std::string_view program, Overwrite overwrite = Overwrite::kOnlyOurs) const {
    return SendPalette(Environment(), Program(program), PalettePath(), palette_, overwrite);
  }

  SendRecord Record() const { return ReadSendRecord(SendRecordPath(Environment())); }

  TempFolder folder_;
  PaletteFile palette_;
};

TEST_F(SendPaletteTest, WritesEachProgramsFormatNamedAfterThePalette) {
  const SendResult krita = Send("krita");
  const SendResult inkscape = Send("inkscape");

  EXPECT_EQ(krita.program, "krita");
  ASSERT_EQ(krita.files.size(), 1u);
  EXPECT_EQ(krita.files[0].path, KritaFile());
  EXPECT_EQ(krita.files[0].outcome, SendOutcome::kWritten);
  EXPECT_EQ(ZipListing(ReadFileForTest(KritaFile())), ExampleKplListing("skin"));
  ASSERT_EQ(inkscape.files.size(), 1u);
  EXPECT_EQ(inkscape.files[0].outcome, SendOutcome::kWritten);
  EXPECT_EQ(ToHex(ReadFileForTest(InkscapeFile())), ToHex(ExampleGplFile("skin")));
  // The fingerprint tells whether the file was changed since it was sent, and the path whether
  // another palette of the same name wrote it.
  EXPECT_EQ(Record().written.at(InkscapeFile().string()),
            (SentCopy{ContentFingerprint(ExampleGplFile("skin")), PalettePath().string()}));
  EXPECT_EQ(Record().written.at(KritaFile().string()),
            (SentCopy{ContentFingerprint(ReadFileForTest(KritaFile())), PalettePath().string()}));
}

TEST_F(SendPaletteTest, ReplacesOnlyFilesItWroteUnlessForced) {
  const std::string theirs = "GIMP Palette\nName: theirs\n";
  struct Case {
    const char* name;
    bool sentBefore;
    const char* changedTo;  // what the file holds when sent again; null for what we wrote
    Overwrite overwrite;
    SendOutcome outcome;
  };
  const Case cases[] = {
      {"no file yet", false, nullptr, Overwrite::kOnlyOurs, SendOutcome::kWritten},
      {"our own file", true, nullptr, Overwrite::kOnlyOurs, SendOutcome::kWritten},
      {"someone else's file", false, "theirs", Overwrite::kOnlyOurs, SendOutcome::kLeftAlone},
      {"our file changed since", true, "theirs", Overwrite::kOnlyOurs, SendOutcome::kLeftAlone},
      {"someone else's file, forced", false, "theirs", Overwrite::kAlways, SendOutcome::kWritten},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both go, or a copy recorded by one case would make the file of the next count as ours.
    std::filesystem::remove(SendRecordPath(Environment()));
    std::filesystem::remove(InkscapeFile());
    if (c.sentBefore) Send("inkscape");
    if (c.changedTo != nullptr) WriteFileForTest(InkscapeFile(), theirs);

    const SendResult result = Send("inkscape", c.overwrite);

    ASSERT_EQ(result.files.size(), 1u);
    EXPECT_EQ(result.files[0].outcome, c.outcome);
    const bool written = c.outcome == SendOutcome::kWritten;
    EXPECT_EQ(ReadFileForTest(InkscapeFile()), written ? ExampleGplFile("skin") : theirs);
    EXPECT_EQ(result.files[0].message,
              written ? ""
                      : "ファイル \"" + InkscapeFile().string() +
                            "\" は Tintfolio が書いたものではないか、書いた後に変わっているので、"
                            "そのままにしました");
  }
}

TEST_F(SendPaletteTest, AnotherPaletteOfTheSameNameIsNotReplaced) {
  Send("inkscape");
  const std::filesystem::path other = folder_ / "other/skin.tfp";
  // The second palette differs in content as well, so the file still holding the one-line export
  // shows that it was not touched.
  palette_.lines.push_back(kExampleLine);

  const SendResult result =
      SendPalette(Environment(), Program("inkscape"), other, palette_, Overwrite::kOnlyOurs);

  ASSERT_EQ(result.files.size(), 1u);
  EXPECT_EQ(result.files[0].outcome, SendOutcome::kLeftAlone);
  EXPECT_EQ(result.files[0].message, "ファイル \"" + InkscapeFile().string() +
                                         "\" は別のパレット \"" + PalettePath().string() +
                                         "\" から送ったものなので、そのままにしました");
  EXPECT_EQ(ReadFileForTest(InkscapeFile()), ExampleGplFile("skin"));

  // Forcing hands the copy over in the record: from then on the first palette is the stranger and
  // is refused in turn.
  SendPalette(Environment(), Program("inkscape"), other, palette_, Overwrite::kAlways);
  EXPECT_EQ(Record().written.at(InkscapeFile().string()).palette, other.string());
  EXPECT_EQ(Send("inkscape").files[0].outcome, SendOutcome::kLeftAlone);
}

TEST_F(SendPaletteTest, MakesThePaletteFolderButNotTheProgramsOwn) {
  // The executable stays, so Krita is still found. Its missing data folder is taken to mean that
  // it has not been started, and the send reports that instead of creating the folder.
  std::filesystem::remove_all(folder_ / "data/krita");
  const SendResult notStarted = Send("krita");
  ASSERT_EQ(notStarted.files.size(), 1u);
  EXPECT_EQ(notStarted.files[0].outcome, SendOutcome::kFailed);
  EXPECT_EQ(notStarted.files[0].message,
            "Krita のフォルダー \"" + (folder_ / "data/krita").string() +
                "\" がまだありません。Krita を一度起動してから送ってください");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "data/krita"));
  EXPECT_THAT(Record().written, IsEmpty());

  std::filesystem::create_directories(folder_ / "data/krita");
  EXPECT_EQ(Send("krita").files[0].outcome, SendOutcome::kWritten);
  EXPECT_TRUE(std::filesystem::exists(KritaFile()));
}

TEST_F(SendPaletteTest, APaletteItsFormatCannotHoldWritesNothing) {
  palette_.lines = {"not a colour set"};
  // The bad line is met before anything is written, so neither a copy nor a record is left behind.
  EXPECT_THROW(Send("inkscape"), ListLineError);
  EXPECT_FALSE(std::filesystem::exists(InkscapeFile()));
  EXPECT_FALSE(std::filesystem::exists(SendRecordPath(Environment())));
}

TEST_F(SendPaletteTest, LinksAreKeptPerPalettePath) {
  const SendEnvironment environment = Environment();
  SetLinked(environment, PalettePath(), "krita", true);
  SetLinked(environment, PalettePath(), "inkscape", true);
  SetLinked(environment, folder_ / "other.tfp", "gimp", true);
  // Names come back in alphabetical order, not in the order they were linked.
  EXPECT_THAT(LinkedPrograms(environment, PalettePath()), ElementsAre("inkscape", "krita"));
  // The path is normalised before the lookup; the folder sub does not exist and need not.
  EXPECT_THAT(LinkedPrograms(environment, folder_ / "sub/../skin.tfp"),
              ElementsAre("inkscape", "krita"));

  SetLinked(environment, PalettePath(), "krita", false);
  SetLinked(environment, PalettePath(), "mypaint", false);
  EXPECT_THAT(LinkedPrograms(environment, PalettePath()), ElementsAre("inkscape"));

  // Carrying adds to the links the target already has, and the source keeps its own.
  CarryLinks(environment, PalettePath(), folder_ / "other.tfp");
  EXPECT_THAT(LinkedPrograms(environment, folder_ / "other.tfp"), ElementsAre("gimp", "inkscape"));
  EXPECT_THAT(LinkedPrograms(environment, PalettePath()), ElementsAre("inkscape"));
  CarryLinks(environment, folder_ / "none.tfp", folder_ / "new.tfp");
  EXPECT_THAT(LinkedPrograms(environment, folder_ / "new.tfp"), IsEmpty());

  // With its last link gone the palette drops out of the record. Carrying no links gave new.tfp no
  // entry either, so other.tfp alone remains.
  SetLinked(environment, PalettePath(), "inkscape", false);
  EXPECT_THAT(Record().links, testing::SizeIs(1));
}

TEST_F(SendPaletteTest, ResendReportsEachLinkedProgramOnItsOwn) {
  const SendEnvironment environment = Environment();
  // Three outcomes in one call: gimp is not found at all and sets failure, inkscape is found but
  // its file fails, and krita succeeds after both. Trouble with one program must not keep the next
  // from being sent.
  for (const char* program : {"gimp", "inkscape", "krita"}) {
    SetLinked(environment, PalettePath(), program, true);
  }
  // Inkscape's folder cannot be written into: a file stands where it should be.
  std::filesystem::remove_all(InkscapeFolder());
  WriteFileForTest(InkscapeFolder(), "");

  const std::vector<SendResult> results = ResendLinked(environment, PalettePath(), palette_);

  ASSERT_EQ(results.size(), 3u);
  EXPECT_EQ(results[0].program, "gimp");
  EXPECT_EQ(results[0].failure,
            "gimp が見つかりません。インストールされておらず、パレットの"
            "フォルダーもありません");
  EXPECT_EQ(results[1].program, "inkscape");
  ASSERT_EQ(results[1].files.size(), 1u);
  EXPECT_EQ(results[1].files[0].outcome, SendOutcome::kFailed);
  EXPECT_EQ(results[1].files[0].message, "ファイル \"" + InkscapeFile().string() +
                                             "\" を作成できません。" +
                                             JapaneseReason(ENOTDIR, "ディレクトリではありません"));
  EXPECT_EQ(results[2].program, "krita");
  ASSERT_EQ(results[2].files.size(), 1u);
  EXPECT_EQ(results[2].files[0].outcome, SendOutcome::kWritten);
  EXPECT_TRUE(std::filesystem::exists(KritaFile()));
}

TEST_F(SendPaletteTest, ResendNeverReplacesAFileItDidNotWrite) {
  SetLinked(Environment(), PalettePath(), "inkscape", true);
  WriteFileForTest(InkscapeFile(), "theirs");
  // A resend follows the rule of kOnlyOurs: a link alone gives no right to a file that the record
  // does not know.
  const std::vector<SendResult> results = ResendLinked(Environment(), PalettePath(), palette_);
  ASSERT_EQ(results.size(), 1u);
  ASSERT_EQ(results[0].files.size(), 1u);
  EXPECT_EQ(results[0].files[0].outcome, SendOutcome::kLeftAlone);
  EXPECT_EQ(ReadFileForTest(InkscapeFile()), "theirs");
}

// One damaged line costs neither the others, nor the links, nor the sends after it: it is left
// out and named once.
TEST_F(SendPaletteTest, ADamagedLineOfTheRecordIsLeftOutAndNamed) {
  Send("inkscape");
  SetLinked(Environment(), PalettePath(), "inkscape", true);
  const std::filesystem::path recordPath = SendRecordPath(Environment());
  const std::string good = ReadFileForTest(recordPath);
  // The saved record has three lines, so the damaged one is the fourth, the number that the note
  // gives.
  WriteFileForTest(recordPath, good + "link\tkrita\n");

  const std::vector<SendResult> results = ResendLinked(Environment(), PalettePath(), palette_);

  ASSERT_EQ(results.size(), 1u);
  ASSERT_EQ(results[0].files.size(), 1u);
  EXPECT_EQ(results[0].files[0].outcome, SendOutcome::kWritten);
  EXPECT_THAT(results[0].notes, ElementsAre("送ったパレットの記録 \"" + recordPath.string() +
                                            "\" の 4 行目は読み取れないため、除きました"));
  // Sending saves the record without the damaged line. The palette is unchanged, so the record is
  // again what it was before, and the next send has nothing to note.
  EXPECT_EQ(ReadFileForTest(recordPath), good);
  EXPECT_THAT(Send("inkscape", Overwrite::kAlways).notes, IsEmpty());
}

// A file stands where the record's folder should be: the record cannot be written, so nothing
// is, and the copy never becomes one the record does not know.
TEST_F(SendPaletteTest, NothingIsWrittenWhenTheRecordCannotBe) {
  const std::filesystem::path recordFolder = SendRecordPath(Environment()).parent_path();
  WriteFileForTest(recordFolder, "");

  // Unlike a copy that fails, which is an outcome in the result, this throws: without a record a
  // later send could not tell its own file from someone else's.
  EXPECT_THROW(Send("inkscape"), CannotCreateError);
  EXPECT_FALSE(std::filesystem::exists(InkscapeFile()));

  std::filesystem::remove(recordFolder);
  EXPECT_EQ(Send("inkscape").files[0].outcome, SendOutcome::kWritten);
  // A changed palette going through under kOnlyOurs shows that the send before it was recorded.
  palette_.lines.push_back(kExampleLine);
  EXPECT_EQ(Send("inkscape").files[0].outcome, SendOutcome::kWritten);
}

// A copy that cannot be written keeps what the record said of the one before it.
TEST_F(SendPaletteTest, ACopyThatCannotBeWrittenKeepsItsOldEntry) {
  Send("inkscape");
  const SentCopy sent = Record().written.at(InkscapeFile().string());
  std::filesystem::remove(InkscapeFile());
  // A folder that is not empty cannot be replaced by a file, so the send fails even under kAlways.
  std::filesystem::create_directories(InkscapeFile() / "in the way");
  // New content has a new fingerprint, so an entry updated despite the failure would show in the
  // comparison below.
  palette_.lines.push_back(kExampleLine);

  EXPECT_EQ(Send("inkscape", Overwrite::kAlways).files[0].outcome, SendOutcome::kFailed);
  EXPECT_EQ(Record().written.at(InkscapeFile().string()), sent);
}

// A link in the program's folder may lead to any file of the user's: it is replaced by the copy,
// or left alone, but never written through.
TEST_F(SendPaletteTest, ALinkInTheFolderIsReplacedNeverWrittenThrough) {
  const std::filesystem::path elsewhere = folder_ / "elsewhere.gpl";
  struct Case {
    const char* name;
    bool oursBehindTheLink;  // sent before, then moved away and linked to
    Overwrite overwrite;
    SendOutcome outcome;
  };
  const Case cases[] = {
      {"someone else's, forced", false, Overwrite::kAlways, SendOutcome::kWritten},
      {"someone else's", false, Overwrite::kOnlyOurs, SendOutcome::kLeftAlone},
      {"ours behind the link", true, Overwrite::kOnlyOurs, SendOutcome::kWritten},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(SendRecordPath(Environment()));
    // Removes the link left by the case before, not the file it leads to.
    std::filesystem::remove(InkscapeFile());
    WriteFileForTest(elsewhere, "theirs");
    if (c.oursBehindTheLink) {
      Send("inkscape");
      // The moved copy still has the recorded fingerprint: read through the link it counts as
      // ours, and the link is then replaced by a regular file.
      std::filesystem::rename(InkscapeFile(), elsewhere);
    }
    const std::string behind = ReadFileForTest(elsewhere);
    std::filesystem::create_symlink(elsewhere, InkscapeFile());
    // Two lines instead of one make the new copy differ from what lies behind the link, so writing
    // through it would change elsewhere.
    palette_.lines = {kExampleLine, kExampleLine};

    const SendResult result = Send("inkscape", c.overwrite);

    ASSERT_EQ(result.files.size(), 1u);
    EXPECT_EQ(result.files[0].outcome, c.outcome);
    EXPECT_EQ(ReadFileForTest(elsewhere), behind);
    const bool written = c.outcome == SendOutcome::kWritten;
    EXPECT_EQ(std::filesystem::is_symlink(InkscapeFile()), !written);
    palette_.lines = {kExampleLine};
  }
}

// Krita's plug-in follows the files named in the list beside its palettes folder: every file sent
// there, each once, and the user's own lines kept; other programs get no list.
TEST_F(SendPaletteTest, SendingToKritaAddsTheFileToTheListThePluginFollows) {
  const std::filesystem::path list = folder_ / "data/krita/tintfolio/followed-palettes";
  std::filesystem::create_directories(list.parent_path());
  WriteFileForTest(list, "hair.kpl\n");
  ASSERT_THAT(Send("krita").notes, IsEmpty());
  ASSERT_THAT(Send("krita").notes, IsEmpty());
  ASSERT_THAT(Send("inkscape").notes, IsEmpty());
  // The user's line stays first, and the copy is appended by its file name, without a folder.
  EXPECT_EQ(ReadFileForTest(list), "hair.kpl\nskin.kpl\n");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "config/inkscape/tintfolio"));
}

TEST_F(SendPaletteTest, AListThatCannotBeWrittenIsANoteAndThePaletteIsStillSent) {
  // The list's folder cannot be made here. The send still reports kWritten and puts the problem
  // into notes, whereas a record that cannot be written stops it.
  WriteFileForTest(folder_ / "data/krita/tintfolio", "a file where the list's folder goes");
  const SendResult result = Send("krita");
  EXPECT_THAT(result.files, ElementsAre(testing::Field(&SentFile::outcome, SendOutcome::kWritten)));
  ASSERT_EQ(result.notes.size(), 1u);
  EXPECT_THAT(result.notes[0], testing::HasSubstr("krita/tintfolio"));
  EXPECT_TRUE(std::filesystem::exists(KritaFile()));
}

}  // namespace
}  // namespace tintfolio
