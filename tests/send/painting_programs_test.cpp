/*
 * Builds a small file tree for each case and checks which painting programs the search finds and
 * where their palettes go. A program is found when its executable lies in a program folder or a
 * Flatpak installation, or when its palette folder is already there. The later tests derive the
 * folders to search from HOME, the XDG variables and PATH, and expect an error when HOME is
 * unusable.
 */
#include "send/painting_programs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/errors.h"
#include "tests/support/error_message.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_folder.h"

namespace tintfolio {
namespace {

using testing::ElementsAre;

// A home, XDG folders, a PATH and two Flatpak installations of its own, in a throw-away folder.
class PaintingProgramsTest : public testing::Test {
 protected:
  // The search takes its folders from this struct, so programs installed on the machine that runs
  // the test do not affect it.
  SendEnvironment Environment() const {
    return {folder_ / "home",
            folder_ / "config",
            folder_ / "data",
            {folder_ / "bin"},
            {folder_ / "user-flatpak", folder_ / "system-flatpak"}};
  }

  // Makes each path under the folder: a file, or a folder where it ends in "/".
  void Make(const std::vector<std::string>& paths) const {
    for (const std::string& path : paths) {
      if (path.ends_with('/')) {
        std::filesystem::create_directories(folder_ / path);
      } else {
        std::filesystem::create_directories((folder_ / path).parent_path());
        // The files are empty, so the cases rest on names and places alone.
        WriteFileForTest(folder_ / path, "");
      }
    }
  }

  // "name native|flatpak folder" for each folder found, the folder relative to the test's own.
  std::vector<std::string> Found() const {
    std::vector<std::string> lines;
    for (const PaintingProgram& program : FindPaintingPrograms(Environment())) {
      // A program without folders adds no line, so an empty result means that no palette folder
      // was reported, native or Flatpak.
      for (const PaletteFolder& folder : program.folders) {
        lines.push_back(std::string(program.name) +
                        (folder.packaging == Packaging::kNative ? " native " : " flatpak ") +
                        folder.path.lexically_relative(folder_.path()).string());
      }
    }
    return lines;
  }

  TempFolder folder_;
};

TEST_F(PaintingProgramsTest, FindsInstalledProgramsAndExistingFolders) {
  // Both GIMP versions share one Flatpak id, so the name of the executable inside it decides
  // between gimp and gimp3 and sets the version in the palette path.
  const std::string gimpFlatpak = "system-flatpak/app/org.gimp.GIMP/current/active/files/bin/";
  struct Case {
    const char* name;
    std::vector<std::string> made;
    std::vector<std::string> found;
  };
  // Krita's palette folder is reported though it does not exist yet, since the program is
  // installed; Inkscape's is reported without a program, since the folder exists. The order in
  // which the files are made has no effect on the order found.
  const Case cases[] = {
      {"nothing installed", {}, {}},
      {"Krita on PATH, before its first start",
       {"bin/krita"},
       {"krita native data/krita/palettes"}},
      {"GIMP 2.10 on PATH", {"bin/gimp-2.10"}, {"gimp native config/GIMP/2.10/palettes"}},
      {"GIMP 3 by either name", {"bin/gimp-3"}, {"gimp3 native config/GIMP/3.0/palettes"}},
      {"a plain gimp names no version", {"bin/gimp"}, {}},
      {"a folder left by a program since removed",
       {"config/inkscape/palettes/"},
       {"inkscape native config/inkscape/palettes"}},
      {"the folder's parent alone is not enough", {"data/mypaint/"}, {}},
      {"the GIMP Flatpak holds GIMP 3",
       {gimpFlatpak + "gimp-3.0"},
       {"gimp3 flatpak home/.var/app/org.gimp.GIMP/config/GIMP/3.0/palettes"}},
      {"the GIMP Flatpak holds GIMP 2.10",
       {gimpFlatpak + "gimp-2.10"},
       {"gimp flatpak home/.var/app/org.gimp.GIMP/config/GIMP/2.10/palettes"}},
      {"a Flatpak installed for the user",
       {"user-flatpak/app/org.mypaint.MyPaint/current/active/files/bin/mypaint"},
       {"mypaint flatpak home/.var/app/org.mypaint.MyPaint/data/mypaint/palettes"}},
      {"native and Flatpak, native first",
       {"user-flatpak/app/org.kde.krita/current/active/files/bin/krita", "bin/krita"},
       {"krita native data/krita/palettes",
        "krita flatpak home/.var/app/org.kde.krita/data/krita/palettes"}},
      {"every program, in menu order",
       {"bin/mypaint", "bin/inkscape", "bin/gimp-3.0", "bin/gimp-2.10", "bin/krita"},
       {"krita native data/krita/palettes", "gimp native config/GIMP/2.10/palettes",
        "gimp3 native config/GIMP/3.0/palettes", "inkscape native config/inkscape/palettes",
        "mypaint native data/mypaint/palettes"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts from an empty folder, or programs made for one case would be found in the next.
    std::filesystem::remove_all(folder_.path());
    std::filesystem::create_directories(folder_.path());
    Make(c.made);
    EXPECT_EQ(Found(), c.found);
  }
}

TEST(PaintingProgramNamesTest, AreTheNamesTheCommandLineTakes) {
  // ElementsAre fixes the order too, which is the one the search results follow.
  EXPECT_THAT(PaintingProgramNames(), ElementsAre("krita", "gimp", "gimp3", "inkscape", "mypaint"));
}

TEST(ProcessSendEnvironmentTest, FollowsTheXdgRules) {
  struct Case {
    const char* name;
    std::optional<std::string> configHome;
    std::optional<std::string> dataHome;
    std::string expectedConfig;
    std::string expectedData;
  };
  const Case cases[] = {
      {"unset", std::nullopt, std::nullopt, "/h/.config", "/h/.local/share"},
      {"set", "/c", "/d", "/c", "/d"},
      {"empty", "", "", "/h/.config", "/h/.local/share"},
      {"relative", "c", "d", "/h/.config", "/h/.local/share"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The empty entry in PATH must be skipped; a shell would read it as the current folder.
    const ScopedEnvironment environment({{"HOME", "/h"},
                                         {"XDG_CONFIG_HOME", c.configHome},
                                         {"XDG_DATA_HOME", c.dataHome},
                                         {"PATH", "/b1::/b2"}});
    const SendEnvironment found = ProcessSendEnvironment();
    EXPECT_EQ(found.home, "/h");
    EXPECT_EQ(found.configHome, c.expectedConfig);
    EXPECT_EQ(found.dataHome, c.expectedData);
    EXPECT_THAT(found.programFolders, ElementsAre("/b1", "/b2"));
    // The user's Flatpak installation follows the data folder and comes before the system's: with
    // XDG_DATA_HOME set to /d it is /d/flatpak.
    EXPECT_THAT(found.flatpakInstallations,
                ElementsAre(std::filesystem::path(c.expectedData) / "flatpak", "/var/lib/flatpak"));
  }
}

TEST(ProcessSendEnvironmentTest, NeedsAnAbsoluteHome) {
  // HOME is unset first, then relative; neither gives a base for the fallback folders, so an error
  // is due rather than a guess.
  for (const std::optional<std::string>& home :
       {std::optional<std::string>(), std::optional<std::string>("h")}) {
    const ScopedEnvironment environment({{"HOME", home}});
    EXPECT_EQ(
        MessageOf<Error>([] { ProcessSendEnvironment(); }),
        "HOME が設定されていないか絶対パスでないので、ペイントソフトのフォルダーがわかりません");
  }
}

}  // namespace
}  // namespace tintfolio
