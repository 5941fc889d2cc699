/*
 * Exercises reading, replacing and checking files against a real file system. Each test that needs
 * files works in a TempFolder of its own, and many list its names afterwards to show that no
 * temporary file stayed behind. Failures are compared as whole messages, in Japanese because no
 * test here chooses a language. Some tests depend on the user running them and skip themselves
 * otherwise, and one forks a child process to be killed while it writes.
 */
#include "base/file_io.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "base/errors.h"
#include "tests/support/error_message.h"
#include "tests/support/system_reason.h"
#include "tests/support/temp_folder.h"

namespace tintfolio {
namespace {

using testing::ElementsAre;

// Goes through JapaneseReason because the wording depends on whether the machine has Japanese
// system messages.
std::string NoSuchFile() {
  return JapaneseReason(ENOENT, "そのようなファイルやディレクトリはありません");
}

std::filesystem::perms PermissionsOf(const std::filesystem::path& path) {
  return std::filesystem::status(path).permissions();
}

// Sets the process's umask for the life of one test.
class ScopedUmask {
 public:
  // umask has no call that only reads it: setting the new mask returns the old one, which the
  // destructor puts back even when a failed assertion leaves the test early.
  explicit ScopedUmask(mode_t mask) : previous_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(previous_); }
  // A copy would restore the mask a second time, at the wrong moment.
  ScopedUmask(const ScopedUmask&) = delete;
  ScopedUmask& operator=(const ScopedUmask&) = delete;

 private:
  mode_t previous_;
};

TEST(FileIoTest, ReadsEveryByte) {
  const TempFolder folder;
  // The length is given because the text holds a NUL, at which the string would otherwise end
  // after 6 of its 17 bytes.
  const std::string bytes("line\r\n\0after NUL\r", 17);
  WriteFileForTest(folder / "a.tfp", bytes);
  EXPECT_EQ(ReadWholeFile(folder / "a.tfp"), bytes);
}

TEST(FileIoTest, ReadFailureNamesTheFullPathAndTheReason) {
  const TempFolder folder;
  std::filesystem::create_directory(folder / "sub");
  struct Case {
    const char* name;
    std::filesystem::path path;
    std::string message;
  };
  const Case cases[] = {
      {"missing", folder / "none.tfp",
       "ファイル " + (folder / "none.tfp").string() + " は開けません。 " + NoSuchFile() + " "},
      {"a folder", folder / "sub",
       "ファイル " + (folder / "sub").string() + " は開けません。 " +
           JapaneseReason(EISDIR, "ディレクトリです") + " "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MessageOf<CannotOpenError>([&] { ReadWholeFile(c.path); }), c.message);
  }
}

// A FIFO would block the open until a writer came, a device such as /dev/zero would be read
// until memory ran out, and a huge file would be read before anything could refuse it.
TEST(FileIoTest, ReadRefusesWhatIsNoRegularFileAndTooLargeFilesBeforeReading) {
  const TempFolder folder;
  // Nothing ever opens this FIFO for writing, so a read that simply opened it would hang the test.
  ASSERT_EQ(::mkfifo((folder / "fifo.tfp").c_str(), 0600), 0);
  WriteFileForTest(folder / "huge.tfp", "");
  // Sets only the length, one byte above the limit. File systems with sparse files store hardly
  // anything for it, so the test stays quick and small.
  std::filesystem::resize_file(folder / "huge.tfp", kLargestReadableFile + 1);
  struct Case {
    const char* name;
    std::filesystem::path path;
    std::string reason;
  };
  const Case cases[] = {
      {"a FIFO", folder / "fifo.tfp", "通常のファイルではありません"},
      {"an endless device", "/dev/zero", "通常のファイルではありません"},
      {"a file above the limit", folder / "huge.tfp",
       "大きすぎます（1073741825 バイト。読めるのは 1073741824 バイトまでです）"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MessageOf<CannotOpenError>([&] { ReadWholeFile(c.path); }),
              "ファイル " + c.path.string() + " は開けません。 " + c.reason + " ");
  }
}

TEST(FileIoTest, RelativePathsAreNamedInFull) {
  // The folder must not exist below the directory the tests run in; the expected message is built
  // from that directory at run time.
  const std::filesystem::path relative = "no-such-folder-here/x.tfp";
  const std::string full = (std::filesystem::current_path() / relative).string();
  EXPECT_EQ(MessageOf<CannotOpenError>([&] { ReadWholeFile(relative); }),
            "ファイル " + full + " は開けません。 " + NoSuchFile() + " ");
}

TEST(FileIoTest, ReplaceCreatesTheFileAndLeavesNothingElse) {
  const TempFolder folder;
  const std::string bytes("ASEF\0\1", 6);
  ReplaceFile(folder / "new.ase", bytes);
  EXPECT_EQ(ReadFileForTest(folder / "new.ase"), bytes);
  // The list would also show a temporary file left next to the new one.
  EXPECT_THAT(folder.Names(), ElementsAre("new.ase"));
}

TEST(FileIoTest, ReplaceOverwritesTheWholeOldContent) {
  const TempFolder folder;
  // Far longer than the new content: writing in place without truncating would leave 995 of the
  // old bytes after "short".
  WriteFileForTest(folder / "old.colors", std::string(1000, 'x'));
  ReplaceFile(folder / "old.colors", "short");
  EXPECT_EQ(ReadFileForTest(folder / "old.colors"), "short");
  EXPECT_THAT(folder.Names(), ElementsAre("old.colors"));
}

// A plain creation asks for 0666 and the umask takes bits away: 0666 without 027 is 0640, which is
// what the three flags below add up to. A temporary file made with 0600 and moved into place would
// fail here.
TEST(FileIoTest, NewFileGetsThePermissionsOfAPlainCreation) {
  const TempFolder folder;
  const ScopedUmask mask(027);
  ReplaceFile(folder / "p.tfp", "x");
  EXPECT_EQ(PermissionsOf(folder / "p.tfp"), std::filesystem::perms::owner_read |
                                                 std::filesystem::perms::owner_write |
                                                 std::filesystem::perms::group_read);
}

TEST(FileIoTest, ExistingFileKeepsItsMode) {
  const TempFolder folder;
  // A mask this strict would turn a newly created file into 0600, so the 0644 set below can only
  // survive if it is carried over from the old file.
  const ScopedUmask mask(077);
  WriteFileForTest(folder / "p.tfp", "old");
  const auto mode = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                    std::filesystem::perms::group_read | std::filesystem::perms::others_read;
  std::filesystem::permissions(folder / "p.tfp", mode);
  ReplaceFile(folder / "p.tfp", "new");
  EXPECT_EQ(PermissionsOf(folder / "p.tfp"), mode);
}

// Renaming a new file over an old one needs write permission on the folder only, so the mode of
// the file itself has to be respected separately.
TEST(FileIoTest, AReadOnlyFileIsNotReplaced) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write any file";
  const TempFolder folder;
  WriteFileForTest(folder / "locked.tfp", "old");
  std::filesystem::permissions(folder / "locked.tfp", std::filesystem::perms::owner_read);
  EXPECT_EQ(MessageOf<CannotCreateError>([&] { ReplaceFile(folder / "locked.tfp", "new"); }),
            "ファイル \"" + (folder / "locked.tfp").string() + "\" を作成できません。" +
                JapaneseReason(EACCES, "許可がありません"));
  EXPECT_EQ(ReadFileForTest(folder / "locked.tfp"), "old");
  EXPECT_THAT(folder.Names(), ElementsAre("locked.tfp"));
}

// Saving over a file as the superuser must not take it away from its owner, who could then no
// longer read it.
TEST(FileIoTest, AFileSavedOverKeepsItsOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser may give a file to another user";
  constexpr uid_t kNobody = 65534;
  constexpr gid_t kNoGroup = 65534;
  const TempFolder folder;
  WriteFileForTest(folder / "theirs.tfp", "old");
  // The owner changes first, since chown may clear the set-id bits that the chmod below sets.
  ASSERT_EQ(::chown((folder / "theirs.tfp").c_str(), kNobody, kNoGroup), 0);
  ASSERT_EQ(::chmod((folder / "theirs.tfp").c_str(), 06640), 0);

  ReplaceFile(folder / "theirs.tfp", "new");

  struct stat saved {};
  ASSERT_EQ(::stat((folder / "theirs.tfp").c_str(), &saved), 0);
  EXPECT_EQ(saved.st_uid, kNobody);
  EXPECT_EQ(saved.st_gid, kNoGroup);
  // 07777 strips the file type from st_mode and keeps the set-id bits, 06000, next to the
  // permissions, 0640.
  EXPECT_EQ(saved.st_mode & 07777, 06640u) << "set-id bits cleared by the change of owner";
  EXPECT_EQ(ReadFileForTest(folder / "theirs.tfp"), "new");
}

// The file size limit stops the writing process with SIGXFSZ part way through its output, at a
// point that each case chooses, as a kill at that moment would.
TEST(FileIoTest, AWriterKilledMidwayLeavesTheOldFileAndNothingElse) {
  const std::string bytes(1 << 20, 'x');
  // All limits lie below the 1 MiB to be written, so the child cannot finish: they stop it before
  // the first byte, after one, at 4096, just past 64 KiB and half way.
  for (const rlim_t limit : {rlim_t{0}, rlim_t{1}, rlim_t{4096}, rlim_t{65537}, rlim_t{1 << 19}}) {
    SCOPED_TRACE(limit);
    const TempFolder folder;
    WriteFileForTest(folder / "p.bmp", "old");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // Only the child runs this block, so the limit does not touch the test process. Should it
    // survive the write, _exit ends it without running destructors, and the TempFolder stays for
    // the parent to look at.
    if (child == 0) {
      const rlimit fileSize{limit, limit};
      ::setrlimit(RLIMIT_FSIZE, &fileSize);
      ReplaceFile(folder / "p.bmp", bytes);
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Makes sure that the child really died of the limit; had it failed in another way, the checks
    // below would show nothing about a kill.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    // A killed process cannot tidy up after itself, so a temporary file that had a name while
    // being written would be listed here.
    EXPECT_THAT(folder.Names(), ElementsAre("p.bmp"));
    EXPECT_EQ(ReadFileForTest(folder / "p.bmp"), "old");
  }
}

TEST(FileIoTest, ReplaceThroughALinkKeepsTheLink) {
  const TempFolder folder;
  WriteFileForTest(folder / "real.tfp", "old");
  // The relative target is looked up from the folder of the link, not from the current directory.
  // Renaming over the link's own name would leave a regular file in its place and real.tfp with
  // the old content.
  std::filesystem::create_symlink("real.tfp", folder / "link.tfp");
  ReplaceFile(folder / "link.tfp", "new");
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.tfp"));
  EXPECT_EQ(ReadFileForTest(folder / "real.tfp"), "new");
}

TEST(FileIoTest, ReplaceFailureNamesThePathAndLeavesNothingBehind) {
  const TempFolder folder;
  WriteFileForTest(folder / "plain", "keep");
  std::filesystem::create_directory(folder / "taken.aco");
  struct Case {
    const char* name;
    std::filesystem::path path;
    std::string reason;
  };
  const Case cases[] = {
      {"folder missing", folder / "none" / "x.aco", NoSuchFile()},
      {"folder is a file", folder / "plain" / "x.aco",
       JapaneseReason(ENOTDIR, "ディレクトリではありません")},
      {"target is a folder", folder / "taken.aco", JapaneseReason(EISDIR, "ディレクトリです")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MessageOf<CannotCreateError>([&] { ReplaceFile(c.path, "bytes"); }),
              "ファイル \"" + c.path.string() + "\" を作成できません。" + c.reason);
    // The folder is shared by all cases, so each must leave it as it was. The folder taken.aco is
    // looked into as well, since a stray file inside it would not appear in this list.
    EXPECT_THAT(folder.Names(), ElementsAre("plain", "taken.aco"));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "taken.aco"));
    EXPECT_EQ(ReadFileForTest(folder / "plain"), "keep");
  }
}

TEST(FileIoTest, ReadsTheStartOfAFile) {
  const TempFolder folder;
  WriteFileForTest(folder / "f", "0123456789");
  EXPECT_EQ(ReadFileStart(folder / "f", 4), "0123");
  // Asking for more than the file holds is no failure: 100 bytes wanted, 10 returned.
  EXPECT_EQ(ReadFileStart(folder / "f", 100), "0123456789");
  EXPECT_THAT(MessageOf<CannotOpenError>([&] { ReadFileStart(folder.path(), 4); }),
              testing::HasSubstr(FullPath(folder.path())));
}

// An output that reaches an input through a link or under another name would replace it.
TEST(FileIoTest, AnOutputThatIsAnInputIsRefusedNamingBoth) {
  const TempFolder folder;
  WriteFileForTest(folder / "in.tfp", "palette");
  WriteFileForTest(folder / "other.tfp", "palette");
  std::filesystem::create_symlink(folder / "in.tfp", folder / "alias.aco");
  std::filesystem::create_hard_link(folder / "in.tfp", folder / "hard.gpl");
  struct Case {
    const char* name;
    const char* output;
    bool refused;
  };
  // What counts is whether both names lead to the same file, not whether the contents match:
  // other.tfp holds the same bytes and is allowed. An output that does not exist yet cannot be the
  // input.
  const Case cases[] = {
      {"the same path", "in.tfp", true},
      {"through a symbolic link", "alias.aco", true},
      {"a hard link", "hard.gpl", true},
      {"the same path spelt otherwise", "./in.tfp", true},
      {"another file of the same content", "other.tfp", false},
      {"a file not there yet", "new.aco", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path output = folder / c.output;
    // Passing means returning without an exception; one thrown here would fail the test.
    if (!c.refused) {
      RequireOtherFile(output, folder / "in.tfp");
      continue;
    }
    EXPECT_EQ(MessageOf<CannotCreateError>([&] { RequireOtherFile(output, folder / "in.tfp"); }),
              "ファイル \"" + FullPath(output) + "\" には書き出せません。読み込むファイル \"" +
                  FullPath(folder / "in.tfp") + "\" と同じファイルです。");
  }
}

// The limit itself is still allowed and one byte more is refused, the same boundary as for
// reading, so a file that passes this check is not too large to be opened later. Only the size is
// given; p.tfp is never created.
TEST(FileIoTest, WhatCouldNotBeOpenedAgainIsRefusedBeforeWriting) {
  RequireReadableSize("p.tfp", kLargestReadableFile);
  EXPECT_EQ(
      MessageOf<FormatLimitError>([] { RequireReadableSize("p.tfp", kLargestReadableFile + 1); }),
      "ファイル \"" + FullPath("p.tfp") +
          "\" は書き出せません。1073741825 バイトになり、開けるのは 1073741824 バイトまでです。");
}

}  // namespace
}  // namespace tintfolio
