#include "live/krita_plugin.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/errors.h"
#include "live/krita_plugin_files.h"
#include "tests/support/temp_folder.h"

namespace tintfolio {
namespace {

TEST(WithPythonPluginEnabled, SetsOrRemovesOnlyItsKeyInThePythonGroup) {
  struct Case {
    const char* name;
    const char* before;
    bool enabled;
    const char* after;
  };
  const Case cases[] = {
      {"no settings yet", "", true, "[python]\nenable_p=true\n"},
      {"no python group", "a=1\n\n[other]\nb=2\n", true,
       "a=1\n\n[other]\nb=2\n\n[python]\nenable_p=true\n"},
      {"before the next group", "[python]\nenable_q=true\n\n[other]\nb=2\n", true,
       "[python]\nenable_q=true\nenable_p=true\n\n[other]\nb=2\n"},
      {"disabled before", "[python]\nenable_p=false\n", true, "[python]\nenable_p=true\n"},
      {"already enabled", "[python]\nenable_p=true\nx=1\n", true, "[python]\nx=1\nenable_p=true\n"},
      {"another group's key stays", "[other]\nenable_p=false\n", true,
       "[other]\nenable_p=false\n\n[python]\nenable_p=true\n"},
      {"last line without its end", "[python]\nenable_q=true", true,
       "[python]\nenable_q=true\nenable_p=true\n"},
      {"removed", "[python]\nenable_q=true\nenable_p=true\n\n[other]\n", false,
       "[python]\nenable_q=true\n\n[other]\n"},
      {"nothing to remove", "a=1\n", false, "a=1\n"},
      {"a longer name stays", "[python]\nenable_pp=true\n", false, "[python]\nenable_pp=true\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WithPythonPluginEnabled(c.before, "p", c.enabled), c.after);
  }
}

// Krita installed and started once (its data folder made), in a home of the test's own.
class KritaPluginTest : public testing::Test {
 protected:
  KritaPluginTest() {
    std::filesystem::create_directories(folder_ / "config");
    std::filesystem::create_directories(folder_ / "bin");
    WriteFileForTest(folder_ / "bin/krita", "");
    std::filesystem::create_directories(folder_ / "data/krita");
  }

  SendEnvironment Environment() const {
    return {folder_ / "home", folder_ / "config", folder_ / "data", {folder_ / "bin"}, {}};
  }

  TempFolder folder_;
};

TEST_F(KritaPluginTest, InstallsEveryFileAndEnablesItThenRemovesBoth) {
  const std::vector<KritaInstallation> installations = KritaInstallations(Environment());
  ASSERT_EQ(installations.size(), 1u);
  const KritaInstallation& krita = installations[0];
  EXPECT_EQ(krita.pluginFolder, folder_ / "data/krita/pykrita");
  EXPECT_EQ(krita.settings, folder_ / "config/kritarc");
  WriteFileForTest(folder_ / "config/kritarc", "a=1\n");
  // A file an older plug-in had and this one has not.
  std::filesystem::create_directories(krita.pluginFolder / "tintfolio_live");
  WriteFileForTest(krita.pluginFolder / "tintfolio_live/gone.py", "");

  InstallKritaPlugin(krita);

  EXPECT_TRUE(KritaPluginInstalled(krita));
  for (const EmbeddedFile& file : KritaPluginFiles()) {
    SCOPED_TRACE(file.path);
    EXPECT_EQ(ReadFileForTest(krita.pluginFolder / file.path), file.bytes);
  }
  EXPECT_FALSE(std::filesystem::exists(krita.pluginFolder / "tintfolio_live/gone.py"));
  EXPECT_EQ(ReadFileForTest(folder_ / "config/kritarc"),
            "a=1\n\n[python]\nenable_tintfolio_live=true\n");

  RemoveKritaPlugin(krita);

  EXPECT_FALSE(KritaPluginInstalled(krita));
  EXPECT_FALSE(std::filesystem::exists(krita.pluginFolder / "tintfolio_live"));
  EXPECT_EQ(ReadFileForTest(folder_ / "config/kritarc"), "a=1\n\n[python]\n");
}

TEST_F(KritaPluginTest, AKritaNeverStartedIsRefusedWithWhatToDo) {
  std::filesystem::remove(folder_ / "data/krita");
  const KritaInstallation krita = KritaInstallations(Environment())[0];
  try {
    InstallKritaPlugin(krita);
    FAIL() << "installed into a Krita never started";
  } catch (const CannotCreateError& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("Krita を一度起動してから"));
  }
  EXPECT_FALSE(std::filesystem::exists(folder_ / "data/krita"));
}

TEST_F(KritaPluginTest, TheFlatpakKeepsItsPluginAndSettingsInItsOwnFolders) {
  std::filesystem::remove_all(folder_ / "bin");
  const std::filesystem::path sandbox = folder_ / "home/.var/app/org.kde.krita";
  std::filesystem::create_directories(sandbox / "data/krita/palettes");
  const std::vector<KritaInstallation> installations = KritaInstallations(Environment());
  ASSERT_EQ(installations.size(), 1u);
  EXPECT_EQ(installations[0].packaging, Packaging::kFlatpak);
  EXPECT_EQ(installations[0].pluginFolder, sandbox / "data/krita/pykrita");
  EXPECT_EQ(installations[0].settings, sandbox / "config/kritarc");
}

}  // namespace
}  // namespace tintfolio
