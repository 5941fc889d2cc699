#include "base/file_io.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/errors.h"
#include "tests/support/error_message.h"
#include "tests/support/temp_folder.h"

namespace tintfolio {
namespace {

using testing::ElementsAre;

std::filesystem::perms PermissionsOf(const std::filesystem::path& path) {
  return std::filesystem::status(path).permissions();
}

// Sets the process's umask for the life of one test.
class ScopedUmask {
 public:
  explicit ScopedUmask(mode_t mask) : previous_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(previous_); }
  ScopedUmask(const ScopedUmask&) = delete;
  ScopedUmask& operator=(const ScopedUmask&) = delete;

 private:
  mode_t previous_;
};

TEST(FileIoTest, ReadsEveryByte) {
  const TempFolder folder;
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
       "ファイル " + (folder / "none.tfp").string() + " は開けません。 No such file or directory "},
      {"a folder", folder / "sub",
       "ファイル " + (folder / "sub").string() + " は開けません。 Is a directory "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MessageOf<CannotOpenError>([&] { ReadWholeFile(c.path); }), c.message);
  }
}

TEST(FileIoTest, RelativePathsAreNamedInFull) {
  const std::filesystem::path relative = "no-such-folder-here/x.tfp";
  const std::string full = (std::filesystem::current_path() / relative).string();
  EXPECT_EQ(MessageOf<CannotOpenError>([&] { ReadWholeFile(relative); }),
            "ファイル " + full + " は開けません。 No such file or directory ");
}

TEST(FileIoTest, ReplaceCreatesTheFileAndLeavesNothingElse) {
  const TempFolder folder;
  const std::string bytes("ASEF\0\1", 6);
  ReplaceFile(folder / "new.ase", bytes);
  EXPECT_EQ(ReadFileForTest(folder / "new.ase"), bytes);
  EXPECT_THAT(folder.Names(), ElementsAre("new.ase"));
}

TEST(FileIoTest, ReplaceOverwritesTheWholeOldContent) {
  const TempFolder folder;
  WriteFileForTest(folder / "old.colors", std::string(1000, 'x'));
  ReplaceFile(folder / "old.colors", "short");
  EXPECT_EQ(ReadFileForTest(folder / "old.colors"), "short");
  EXPECT_THAT(folder.Names(), ElementsAre("old.colors"));
}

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
  const ScopedUmask mask(077);
  WriteFileForTest(folder / "p.tfp", "old");
  const auto mode = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                    std::filesystem::perms::group_read | std::filesystem::perms::others_read;
  std::filesystem::permissions(folder / "p.tfp", mode);
  ReplaceFile(folder / "p.tfp", "new");
  EXPECT_EQ(PermissionsOf(folder / "p.tfp"), mode);
}

TEST(FileIoTest, AReadOnlyFileIsNotReplaced) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write any file";
  const TempFolder folder;
  WriteFileForTest(folder / "locked.tfp", "old");
  std::filesystem::permissions(folder / "locked.tfp", std::filesystem::perms::owner_read);
  EXPECT_EQ(
      MessageOf<CannotCreateError>([&] { ReplaceFile(folder / "locked.tfp", "new"); }),
      "ファイル \"" + (folder / "locked.tfp").string() + "\" を作成できません。Permission denied");
  EXPECT_EQ(ReadFileForTest(folder / "locked.tfp"), "old");
  EXPECT_THAT(folder.Names(), ElementsAre("locked.tfp"));
}

TEST(FileIoTest, ReplaceThroughALinkKeepsTheLink) {
  const TempFolder folder;
  WriteFileForTest(folder / "real.tfp", "old");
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
      {"folder missing", folder / "none" / "x.aco", "No such file or directory"},
      {"folder is a file", folder / "plain" / "x.aco", "Not a directory"},
      {"target is a folder", folder / "taken.aco", "Is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MessageOf<CannotCreateError>([&] { ReplaceFile(c.path, "bytes"); }),
              "ファイル \"" + c.path.string() + "\" を作成できません。" + c.reason);
    EXPECT_THAT(folder.Names(), ElementsAre("plain", "taken.aco"));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "taken.aco"));
    EXPECT_EQ(ReadFileForTest(folder / "plain"), "keep");
  }
}

}  // namespace
}  // namespace tintfolio
