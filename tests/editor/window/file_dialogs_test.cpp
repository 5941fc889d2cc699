#include <gtest/gtest.h>

#include <QSettings>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "editor/platform/settings.h"
#include "export/file_types.h"
#include "tests/editor/window/palette_fixture.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_folder.h"

namespace tintfolio {
namespace {

// The index of a type among those the export dialog offers, which leave out the native one.
int ExportTypeIndex(SaveType type) {
  const auto types = SaveFileTypes().subspan(1);
  return static_cast<int>(std::find_if(types.begin(), types.end(),
                                       [type](const FileType& t) { return t.type == type; }) -
                          types.begin());
}

const char* const kNotExportedYet =
    "このパレットはまだエクスポートされていません。先に「エクスポート」でファイルと種類を選んで"
    "ください。";

// The window's file dialogs over a home folder of the test's own, with nothing remembered by
// an earlier test.
class FileDialogsTest : public PaletteTest {
 protected:
  FileDialogsTest() {
    ForgetFolders();
    QSettings().remove(QLatin1String(settings::kLastExports.array));
  }

  static void ForgetFolders() {
    for (const Setting<QString>* folder :
         {&settings::kOpenFolder, &settings::kImportFolder, &settings::kPictureFolder}) {
      Forget(*folder);
    }
  }

  void NewPalette() {
    MarkUnmodified();
    Trigger("newAction");
  }

  void SaveAs(const std::filesystem::path& path) {
    AnswerSave(path);
    Trigger("saveAsAction");
  }

  void Export(const std::filesystem::path& path, SaveType type) {
    AnswerSave(path, ExportTypeIndex(type));
    Trigger("exportAction");
  }

  TempFolder home;
  ScopedEnvironment homeEnvironment{{{"HOME", home.path().string()}}};
};

// Where each dialog starts when it is used again: Open and Import in the folder they were last
// used in, Save As and Export in the palette's own; failing that, in the palette's folder, the
// Pictures folder or the home folder, and always in a folder that exists with a file name, not
// a folder's, in the name box.
TEST_F(FileDialogsTest, EachDialogStartsInAFolderThatExists) {
  struct Dialog {
    const char* name;
    const char* action;
    // Chooses a file in the folder, as the first use of the dialog.
    std::function<void(const std::filesystem::path&)> useIn;
    // The path it proposed or the folder it started in at its last use.
    std::function<QString(const ScriptedDesktop&)> start;
    bool proposesTheName;   // the palette's name, in a file name in the folder
    const char* extension;  // what the proposed name keeps of the palette's
  };
  const auto lastOpen = [](const ScriptedDesktop& d) { return d.openDialogs.back().start; };
  const auto lastSave = [](const ScriptedDesktop& d) { return d.saveDialogs.back().start; };
  const Dialog dialogs[] = {
      {"open", "openAction",
       [this](const std::filesystem::path& in) {
         SaveAs(in / "first.tfp");
         AnswerOpen(in / "first.tfp");
         Trigger("openAction");
       },
       lastOpen, false, ""},
      {"import", "importAction",
       [this](const std::filesystem::path& in) {
         WriteFileForTest(in / "first.gpl", "GIMP Palette\nName: first\n#\n200 40 40 red\n");
         desktop->openManyAnswers.push_back({PathText(in / "first.gpl")});
         Trigger("importAction");
       },
       lastOpen, false, ""},
      {"save as", "saveAsAction",
       [this](const std::filesystem::path& in) { SaveAs(in / "first.tfp"); }, lastSave, true,
       ".tfp"},
      {"export", "exportAction",
       [this](const std::filesystem::path& in) { Export(in / "first.gpl", SaveType::kGpl); },
       lastSave, true, ""},
  };
  // What was there before the dialog is used again.
  enum Before : unsigned {
    kUsed = 1,             // the dialog chose a file in the remembered folder
    kRememberedGone = 2,   // which is deleted since
    kSaved = 4,            // the palette has a file in the palettes' folder
    kPalettesGone = 8,     // which is deleted since
    kPicturesFolder = 16,  // the home folder has a Pictures folder
  };
  enum class Expected { kRemembered, kPalettes, kPictures, kHome };
  using E = Expected;
  struct Situation {
    const char* name;
    unsigned before;
    Expected expected[4];  // for each dialog, in their order
  };
  const Situation situations[] = {
      {"remembered folder there",
       kUsed | kSaved | kPicturesFolder,
       {E::kRemembered, E::kRemembered, E::kPalettes, E::kPalettes}},
      {"remembered folder deleted",
       kUsed | kRememberedGone | kSaved | kPicturesFolder,
       {E::kPalettes, E::kPalettes, E::kPalettes, E::kPalettes}},
      {"remembered and palette's folder deleted",
       kUsed | kRememberedGone | kSaved | kPalettesGone | kPicturesFolder,
       {E::kPictures, E::kPictures, E::kPictures, E::kPictures}},
      {"palette unsaved, remembered folder deleted",
       kUsed | kRememberedGone | kPicturesFolder,
       {E::kPictures, E::kPictures, E::kPictures, E::kPictures}},
      {"palette unsaved, nothing remembered",
       kPicturesFolder,
       {E::kPictures, E::kPictures, E::kPictures, E::kPictures}},
      {"palette unsaved, nothing remembered, no Pictures folder",
       0,
       {E::kHome, E::kHome, E::kHome, E::kHome}},
      // Save As remembers its folder for Open, and starts there for an untitled palette; an
      // export is remembered for its palette only.
      {"palette unsaved, remembered folder there",
       kUsed,
       {E::kRemembered, E::kRemembered, E::kRemembered, E::kHome}},
  };
  for (std::size_t d = 0; d < std::size(dialogs); ++d) {
    const Dialog& dialog = dialogs[d];
    for (const Situation& s : situations) {
      SCOPED_TRACE(std::string(dialog.name) + ", " + s.name);
      ForgetFolders();
      const TempFolder remembered;
      const TempFolder palettes;
      const std::filesystem::path pictures = home / "Pictures";
      std::filesystem::remove_all(pictures);
      if (s.before & kPicturesFolder) std::filesystem::create_directory(pictures);
      SetItems({Line("a", 10)});
      if (s.before & kUsed) dialog.useIn(remembered.path());
      NewPalette();
      if (s.before & kSaved) document().MarkSaved(PathText(palettes / "skin.tfp"));
      if (s.before & kRememberedGone) std::filesystem::remove_all(remembered.path());
      if (s.before & kPalettesGone) std::filesystem::remove_all(palettes.path());
      ASSERT_TRUE(desktop->errors.empty()) << desktop->errors.front().toStdString();

      Trigger(dialog.action);

      const std::filesystem::path folders[] = {remembered.path(), palettes.path(), pictures,
                                               home.path()};
      const std::filesystem::path folder = folders[static_cast<int>(s.expected[d])];
      const std::string name = (s.before & kSaved) ? std::string("skin") + dialog.extension : "";
      const QString start = dialog.start(*desktop);
      EXPECT_EQ(start, dialog.proposesTheName && !name.empty() ? PathText(folder / name)
                                                               : PathText(folder));
      EXPECT_NE(start, QStringLiteral("/"));
    }
  }
}

// Export Again writes the palette's last export, of the same type to the same file, without a
// dialog; a palette not exported yet is told so.
TEST_F(FileDialogsTest, ExportAgainWritesTheLastExportOfThePalette) {
  const TempFolder exports;
  SetItems({Line("a", 10)});
  SaveAs(folder / "skin.tfp");

  Trigger("exportAgainAction");
  ASSERT_EQ(desktop->errors.size(), 1u);
  EXPECT_EQ(desktop->errors[0], QString::fromUtf8(kNotExportedYet));
  EXPECT_TRUE(exports.Names().empty());

  Export(exports / "skin", SaveType::kGpl);
  SetItems({Line("a", 10), Line("b", 20)});
  const std::size_t dialogs = desktop->saveDialogs.size();
  Trigger("exportAgainAction");

  EXPECT_EQ(desktop->saveDialogs.size(), dialogs) << "Export Again asks for nothing";
  EXPECT_EQ(desktop->errors.size(), 1u);
  EXPECT_EQ(exports.Names(), std::vector<std::string>{"skin.gpl"});
  EXPECT_NE(ReadFileForTest(exports / "skin.gpl").find("b:A"), std::string::npos)
      << "the palette as it is now, not as it was exported";

  // Another palette has its own memory.
  NewPalette();
  SaveAs(folder / "other.tfp");
  Trigger("exportAgainAction");
  ASSERT_EQ(desktop->errors.size(), 2u);
  EXPECT_EQ(desktop->errors[1], QString::fromUtf8(kNotExportedYet));
}

// The memory is kept with the palette's file: a new window that opens it exports it again to the
// same file, and its Export dialog proposes that file with its type selected.
TEST_F(FileDialogsTest, APaletteReopenedInANewWindowExportsAgainWhereItDid) {
  const TempFolder exports;
  SetItems({Line("a", 10), Line("b", 20)});
  SaveAs(folder / "skin.tfp");
  Export(exports / "skin.kpl", SaveType::kKpl);
  Export(exports / "skin.aco", SaveType::kAco);
  const std::string written = ReadFileForTest(exports / "skin.aco");
  std::filesystem::remove(exports / "skin.aco");

  StartAnew();
  AnswerOpen(folder / "skin.tfp");
  Trigger("openAction");
  Trigger("exportAgainAction");
  Trigger("exportAction");

  EXPECT_TRUE(desktop->errors.empty());
  EXPECT_EQ(ReadFileForTest(exports / "skin.aco"), written);
  ASSERT_EQ(desktop->saveDialogs.size(), 1u);
  EXPECT_EQ(desktop->saveDialogs[0].start, PathText(exports / "skin.aco"));
  EXPECT_EQ(desktop->saveDialogs[0].selectedType, ExportTypeIndex(SaveType::kAco));

  // Where the export's folder is gone, its name and type stay, in the palette's folder.
  std::filesystem::remove_all(exports.path());
  Trigger("exportAction");
  ASSERT_EQ(desktop->saveDialogs.size(), 2u);
  EXPECT_EQ(desktop->saveDialogs[1].start, PathText(folder / "skin.aco"));
  EXPECT_EQ(desktop->saveDialogs[1].selectedType, ExportTypeIndex(SaveType::kAco));
}

// An untitled palette remembers its export for the session, and keeps it when it is saved.
TEST_F(FileDialogsTest, AnUntitledPaletteKeepsItsExportWhenSaved) {
  const TempFolder exports;
  SetItems({Line("a", 10)});
  Export(exports / "untitled.gpl", SaveType::kGpl);
  SaveAs(folder / "named.tfp");
  std::filesystem::remove(exports / "untitled.gpl");

  Trigger("exportAgainAction");
  EXPECT_TRUE(std::filesystem::exists(exports / "untitled.gpl"));

  NewPalette();
  Trigger("exportAgainAction");
  ASSERT_EQ(desktop->errors.size(), 1u);
  EXPECT_EQ(desktop->errors[0], QString::fromUtf8(kNotExportedYet));
}

// Export Again refuses what Export refuses: an output that has become the palette's own file.
TEST_F(FileDialogsTest, ExportAgainRefusesThePalettesOwnFile) {
  SetItems({Line("a", 10)});
  SaveAs(folder / "palette.tfp");
  Export(folder / "alias.aco", SaveType::kAco);
  const std::string saved = ReadFileForTest(folder / "palette.tfp");
  std::filesystem::remove(folder / "alias.aco");
  std::filesystem::create_symlink(folder / "palette.tfp", folder / "alias.aco");

  Trigger("exportAgainAction");

  ASSERT_EQ(desktop->errors.size(), 1u);
  EXPECT_EQ(desktop->errors[0], SameFileMessage(folder / "alias.aco", folder / "palette.tfp"));
  EXPECT_EQ(ReadFileForTest(folder / "palette.tfp"), saved);
}

}  // namespace
}  // namespace tintfolio
