/*
 * Checks sending the open palette to other paint programs, once or again on every save, and what
 * the window tells the user about it. Each test works in a temporary home whose folders decide
 * which programs are found, so creating or removing a folder is how a program appears, disappears
 * or breaks. A test saves a palette, chooses an item from the send menu and compares the file in
 * the program's folder with what the Export command writes. Outcomes reach the user in different
 * ways, and the tests keep them apart: the status bar for what was done, notes for partial
 * failures, errors for a send that failed outright, and questions before a file is replaced.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/widgets/status_message.h"
#include "palette/palette_file.h"
#include "send/send_environment.h"
#include "send/send_palette.h"
#include "tests/editor/window/palette_fixture.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temp_folder.h"
#include "tests/support/zip_listing.h"

namespace tintfolio {
namespace {

// A valid palette header with nothing in it that ties the file to a Tintfolio palette.
const char* const kForeign = "GIMP Palette\nName: someone else's\n#\n";

// The window over a home of its own, where Krita and GIMP 2.10 have made their palette folders
// and no program is installed.
class SendCommandsTest : public PaletteTest {
 protected:
  SendCommandsTest() {
    // The members below are already set up when this body runs, so the folders land in the
    // temporary home. The bin folder stays empty: it becomes the whole PATH, which keeps programs
    // installed on the machine out of the tests.
    std::filesystem::create_directories(KritaFolder());
    std::filesystem::create_directories(GimpFolder());
    std::filesystem::create_directories(home / "bin");
  }

  std::filesystem::path KritaFolder() const { return home / "data/krita/palettes"; }
  std::filesystem::path GimpFolder() const { return home / "config/GIMP/2.10/palettes"; }

  // The send menu as it shows when opened: the names of its items, separators left out.
  std::vector<std::string> SendMenuItems() {
    QMenu* menu = Find<QAction>("sendMenuAction")->menu();
    // The menu is never really shown, so the signal is sent by hand; the items are brought up to
    // date in answer to it.
    emit menu->aboutToShow();
    std::vector<std::string> names;
    for (const QAction* action : menu->actions()) {
      if (!action->isSeparator()) names.push_back(action->objectName().toStdString());
    }
    return names;
  }

  void Choose(const char* item) {
    // Refreshes the menu first, as a user does by opening it, because the item to trigger may not
    // exist until then.
    SendMenuItems();
    Trigger(item);
  }

  void SaveAs(const std::string& name) {
    // The dialog is answered while the action runs, so the answer must be in place before the
    // trigger.
    AnswerSave(folder / name);
    Trigger("saveAsAction");
  }

  void PressCtrlS() { QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier); }

  // What Export writes for the palette as the window holds it now, named `name`.
  std::string Exported(const std::string& name) {
    // Exports to a folder of its own, so that the sent copy under comparison isn't overwritten.
    // The file name matters: its suffix differs by program, and its stem matches the sent file.
    // The palette is exported as it stands at this call, so call it before making further edits.
    AnswerSave(folder / "exported" / name);
    std::filesystem::create_directories(folder / "exported");
    // The export answers in the status bar, where the tests look for what the send said.
    const QString said = Status();
    Trigger("exportAction");
    Find<QLabel>("statusMessage")->setText(said);
    return ExportForComparison(folder / "exported" / name);
  }

  QString Status() const { return StatusText(); }

  // Asks the sending code directly which programs a palette is linked to, so the answer doesn't
  // depend on the menu's check marks.
  std::vector<std::string> Linked(const std::string& palette) const {
    return LinkedPrograms(ProcessSendEnvironment(), folder / palette);
  }

  // Must be declared before `environment`, whose initialiser uses its path; on destruction the
  // variables are then restored before the folder goes. Both are set up after the PaletteTest
  // base, so the values count only for lookups made later, when a menu opens or a palette is
  // saved.
  TempFolder home;
  ScopedEnvironment environment{{{"HOME", home.path().string()},
                                 {"XDG_CONFIG_HOME", (home / "config").string()},
                                 {"XDG_DATA_HOME", (home / "data").string()},
                                 {"PATH", (home / "bin").string()}}};
};

TEST_F(SendCommandsTest, TheMenuListsTheProgramsFoundEachTimeItOpens) {
  EXPECT_EQ(SendMenuItems(),
            (std::vector<std::string>{"sendToKritaAction", "keepKritaUpToDateAction",
                                      "sendToGimpAction", "keepGimpUpToDateAction"}));

  // The folder alone makes Inkscape count as found. It is created between two openings, so a list
  // remembered from the first opening would fail the next check.
  std::filesystem::create_directories(home / "config/inkscape/palettes");

  EXPECT_EQ(SendMenuItems(),
            (std::vector<std::string>{"sendToKritaAction", "keepKritaUpToDateAction",
                                      "sendToGimpAction", "keepGimpUpToDateAction",
                                      "sendToInkscapeAction", "keepInkscapeUpToDateAction"}));
  EXPECT_EQ(Find<QAction>("sendToInkscapeAction")->text(), QStringLiteral("Inkscape"));
  EXPECT_EQ(Find<QAction>("keepInkscapeUpToDateAction")->text(),
            QString::fromUtf8("Inkscape で常に最新に保つ"));
}

TEST_F(SendCommandsTest, SendWritesThePaletteIntoTheProgramsFolderInItsFormat) {
  struct Case {
    const char* item;
    std::filesystem::path sent;
    const char* exported;
    const char* title;
    const char* pickup;
  };
  const Case cases[] = {
      {"sendToKritaAction", KritaFolder() / "skin.kpl", "skin.kpl", "Krita",
       "Krita はパレットを起動時に読み込みます。起動中なら再起動してください"},
      {"sendToGimpAction", GimpFolder() / "skin.gpl", "skin.gpl", "GIMP 2.10",
       "GIMP 2.10 ではパレット一覧の更新ボタンを押すと現れます"},
  };
  SetItems({Line("skin-a", 10), Line("skin-b", 200)});
  SaveAs("skin.tfp");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);

    Choose(c.item);

    // Exported() puts the status text back when it is done, and the check of the send's message
    // after it relies on that.
    EXPECT_EQ(ExportForComparison(c.sent), Exported(c.exported));
    // The form of arg() with several strings fills the places in one pass, so a percent sign
    // inside the path couldn't be taken for a place of its own.
    EXPECT_EQ(Status(), QString::fromUtf8("%1 へ送りました: %2。%3")
                            .arg(QString::fromUtf8(c.title), ShortenedPath(PathText(c.sent)),
                                 QString::fromUtf8(c.pickup)));
    EXPECT_TRUE(StatusShowsWhole()) << "readable in full at the window's first size";
  }
  EXPECT_TRUE(desktop->questions.empty());
  EXPECT_TRUE(desktop->errors.empty());
}

// What is sent is the palette file: an untitled or changed palette is saved first, and a save
// that is cancelled sends nothing.
TEST_F(SendCommandsTest, AnUnsavedPaletteIsSavedFirst) {
  SetItems({Line("skin-a", 10)});
  MarkModified();

  // No answer is set for the save dialog, so it counts as cancelled: the dialog appeared once, the
  // folder is still empty and the palette is still unsaved.
  Choose("sendToGimpAction");

  EXPECT_EQ(desktop->saveDialogs.size(), 1u);
  EXPECT_TRUE(std::filesystem::is_empty(GimpFolder()));
  EXPECT_TRUE(document().modified());

  // The same choice with an answer goes through: the palette is saved first, and its file name
  // gives the sent file the name skin.gpl.
  AnswerSave(folder / "skin.tfp");
  Choose("sendToGimpAction");

  EXPECT_FALSE(document().modified());
  EXPECT_EQ(OpenPaletteFile(folder / "skin.tfp").lines, Items());
  EXPECT_EQ(ExportForComparison(GimpFolder() / "skin.gpl"), Exported("skin.gpl"));
}

// A file of that name that Tintfolio did not write is replaced only when the user says yes.
TEST_F(SendCommandsTest, AFileTintfolioDidNotWriteIsReplacedOnlyOnYes) {
  struct Case {
    const char* name;
    Desktop::Answer answer;
    bool replaced;
  };
  const Case cases[] = {
      {"no", Desktop::Answer::kNo, false},
      {"cancel", Desktop::Answer::kCancel, false},
      {"yes", Desktop::Answer::kYes, true},
  };
  SetItems({Line("skin-a", 10)});
  SaveAs("skin.tfp");
  const std::filesystem::path target = GimpFolder() / "skin.gpl";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written anew in each round, so that every answer meets a file that isn't Tintfolio's and the
    // question has to come up again.
    WriteFileForTest(target, kForeign);
    desktop->questions.clear();
    desktop->questionAnswers = {c.answer};

    Choose("sendToGimpAction");

    ASSERT_EQ(desktop->questions.size(), 1u);
    EXPECT_EQ(
        desktop->questions[0].text,
        QString::fromUtf8("次のファイルは Tintfolio がこのパレットから書いたものではありません。"
                          "置き換えますか？\n") +
            PathText(target));
    if (c.replaced) {
      EXPECT_EQ(ExportForComparison(target), Exported("skin.gpl"));
      EXPECT_TRUE(Status().startsWith(QString::fromUtf8("GIMP 2.10 へ送りました")));
    } else {
      // No and cancel have the same effect: the other file keeps its bytes, and the status says
      // that nothing was sent, without raising an error.
      EXPECT_EQ(ReadFileForTest(target), kForeign);
      EXPECT_TRUE(Status().startsWith(QString::fromUtf8("GIMP 2.10 へは送りませんでした。")))
          << Status().toStdString();
    }
    EXPECT_TRUE(desktop->errors.empty());
  }
}

TEST_F(SendCommandsTest, KeepUpToDateSendsAgainOnEverySave) {
  SetItems({Line("skin-a", 10)});
  SaveAs("skin.tfp");

  // Choosing the item links the palette and also sends it at once, before any further save.
  Choose("keepGimpUpToDateAction");

  EXPECT_EQ(Linked("skin.tfp"), std::vector<std::string>{"gimp"});
  EXPECT_EQ(ExportForComparison(GimpFolder() / "skin.gpl"), Exported("skin.gpl"));
  // The check marks are read only after the menu has been refreshed, as they would be on opening.
  SendMenuItems();
  EXPECT_TRUE(Find<QAction>("keepGimpUpToDateAction")->isChecked());
  EXPECT_FALSE(Find<QAction>("keepKritaUpToDateAction")->isChecked());

  document().Replace(0, Line("skin-a", 250));
  PressCtrlS();

  EXPECT_FALSE(document().modified());
  EXPECT_EQ(ExportForComparison(GimpFolder() / "skin.gpl"), Exported("skin.gpl"));
  EXPECT_EQ(Status(), QString::fromUtf8("保存して、GIMP 2.10 のパレットも更新しました"));
  // Krita was found too but never linked, so saving must leave its folder empty.
  EXPECT_TRUE(std::filesystem::is_empty(KritaFolder()));

  // Choosing the item a second time removes the link. The bytes kept here must survive the next
  // save, although the palette has changed by then.
  const std::string before = ReadFileForTest(GimpFolder() / "skin.gpl");
  Choose("keepGimpUpToDateAction");
  document().Replace(0, Line("skin-a", 100));
  PressCtrlS();

  EXPECT_TRUE(Linked("skin.tfp").empty());
  EXPECT_EQ(ReadFileForTest(GimpFolder() / "skin.gpl"), before);
  EXPECT_TRUE(desktop->notes.empty());
  EXPECT_TRUE(desktop->errors.empty());
}

// A copy that cannot be updated is told; the other programs still get theirs, and the palette
// file stays saved. A plain file where the palette folder should be stops root too.
TEST_F(SendCommandsTest, ACopyThatCannotBeUpdatedIsToldAndTheSaveStands) {
  struct Case {
    const char* name;
    // Makes the GIMP copy impossible to write. It runs after the palette has been linked, so the
    // failure appears at the next save and not at the linking.
    std::function<void()> breakGimp;
    QString told;
  };
  const Case cases[] = {
      {"a plain file for its folder",
       [this] {
         std::filesystem::remove_all(GimpFolder());
         WriteFileForTest(GimpFolder(), "");
       },
       PathText(GimpFolder() / "skin-a plain file for its folder.gpl")},
      {"the program gone", [this] { std::filesystem::remove_all(home / "config/GIMP"); },
       QString::fromUtf8("\ngimp が見つかりません")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case leaves a plain file in place of the folder, so everything is removed and
    // built again before the next round.
    std::filesystem::remove_all(home / "config/GIMP");
    std::filesystem::create_directories(GimpFolder());
    desktop->notes.clear();
    // A name of its own for each round, so that the links and the Krita copy from the round before
    // don't take part. It also shows up in the expected path: the first case gives "skin-a plain
    // file for its folder.gpl".
    const std::string palette = std::string("skin-") + c.name;
    SetItems({Line("skin-a", 10)});
    SaveAs(palette + ".tfp");
    Choose("keepGimpUpToDateAction");
    Choose("keepKritaUpToDateAction");
    c.breakGimp();

    document().Replace(0, Line("skin-a", 250));
    PressCtrlS();

    EXPECT_FALSE(document().modified());
    EXPECT_EQ(OpenPaletteFile(folder / (palette + ".tfp")).lines, Items());
    ASSERT_EQ(desktop->notes.size(), 1u);
    EXPECT_TRUE(desktop->notes[0].startsWith(
        QString::fromUtf8("パレットは保存しましたが、次の送り先は更新できませんでした。\n")))
        << desktop->notes[0].toStdString();
    EXPECT_TRUE(desktop->notes[0].contains(c.told)) << desktop->notes[0].toStdString();
    EXPECT_EQ(ExportForComparison(KritaFolder() / (palette + ".kpl")), Exported(palette + ".kpl"));
    // The status names only the program that was updated; the failed one is told in the note
    // alone.
    EXPECT_EQ(Status(), QString::fromUtf8("保存して、Krita のパレットも更新しました"));
  }
  EXPECT_TRUE(desktop->errors.empty());
}

TEST_F(SendCommandsTest, ASendThatCannotBeWrittenIsAnError) {
  SetItems({Line("skin-a", 10)});
  SaveAs("skin.tfp");
  std::filesystem::remove_all(GimpFolder());
  WriteFileForTest(GimpFolder(), "");

  // Here the user asked for this send directly, so its failure is an error, while a failure during
  // a save is a note. A first send that fails must also leave no link behind.
  Choose("keepGimpUpToDateAction");

  ASSERT_EQ(desktop->errors.size(), 1u);
  EXPECT_TRUE(desktop->errors[0].contains(PathText(GimpFolder() / "skin.gpl")))
      << desktop->errors[0].toStdString();
  EXPECT_TRUE(Linked("skin.tfp").empty());
}

// Krita installed twice, the Flatpak never started: the palette reached Krita, and the folder
// that is missing is a note, not an error.
TEST_F(SendCommandsTest, AProgramInstalledTwiceIsSentWhenOneCopyWasWritten) {
  // This is where Flatpak keeps an application installed for one user. The empty file put there
  // makes it look installed, while its data folder under .var is left out, as before a first
  // start.
  const std::filesystem::path flatpakBin =
      home / "data/flatpak/app/org.kde.krita/current/active/files/bin";
  std::filesystem::create_directories(flatpakBin);
  WriteFileForTest(flatpakBin / "krita", "");
  SetItems({Line("skin-a", 10)});
  SaveAs("skin.tfp");

  Choose("sendToKritaAction");

  // The text after << is evaluated only when the check fails, so errors[0] isn't touched while the
  // list is empty.
  EXPECT_TRUE(desktop->errors.empty()) << desktop->errors[0].toStdString();
  EXPECT_TRUE(std::filesystem::exists(KritaFolder() / "skin.kpl"));
  ASSERT_EQ(desktop->notes.size(), 1u);
  EXPECT_TRUE(desktop->notes[0].contains(PathText(home / ".var/app/org.kde.krita/data/krita")))
      << desktop->notes[0].toStdString();
  EXPECT_TRUE(Status().startsWith(QString::fromUtf8("Krita へ送りました: ")))
      << Status().toStdString();
}

// Without HOME no program's folder is known: the menu says so, and a save says nothing of
// sending.
TEST_F(SendCommandsTest, WithoutAHomeTheMenuSaysWhyAndSavingSaysNothingOfSending) {
  // Takes HOME away on top of the fixture's environment and puts it back at the end of the test.
  // The XDG variables stay set, so the missing HOME alone accounts for the result.
  const ScopedEnvironment noHome({{"HOME", std::nullopt}});
  SetItems({Line("skin-a", 10)});

  SaveAs("skin.tfp");

  EXPECT_EQ(OpenPaletteFile(folder / "skin.tfp").lines, Items());
  EXPECT_TRUE(desktop->notes.empty());
  SendMenuItems();
  // The actions are read directly, because the single entry is an explanation and its text and
  // disabled state matter here, not its object name.
  const QList<QAction*> items = Find<QAction>("sendMenuAction")->menu()->actions();
  ASSERT_EQ(items.size(), 1);
  EXPECT_FALSE(items[0]->isEnabled());
  EXPECT_TRUE(items[0]->text().startsWith(QString::fromUtf8("HOME が設定されていないか")))
      << items[0]->text().toStdString();
}

// Save As to a new name asks whether the new file is to be kept up to date where the old one is.
TEST_F(SendCommandsTest, SaveAsAsksWhetherToCarryTheLinks) {
  struct Case {
    const char* name;
    Desktop::Answer answer;
    std::vector<std::string> linked;
  };
  const Case cases[] = {
      {"no", Desktop::Answer::kNo, {}},
      {"yes", Desktop::Answer::kYes, {"gimp"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string original = std::string("skin-") + c.name + ".tfp";
    const std::string copy = std::string("copy-") + c.name + ".tfp";
    SetItems({Line("skin-a", 10)});
    SaveAs(original);
    Choose("keepGimpUpToDateAction");
    // Drops whatever the preparation may have asked, so that the count below covers the second
    // Save As alone.
    desktop->questions.clear();
    desktop->questionAnswers = {c.answer};

    SaveAs(copy);

    ASSERT_EQ(desktop->questions.size(), 1u);
    EXPECT_EQ(desktop->questions[0].text,
              QString::fromUtf8("\"%1\" は GIMP 2.10 で常に最新に保たれています。\"%2\" も"
                                "同じように保ちますか？")
                  .arg(QString::fromStdString(original), QString::fromStdString(copy)));
    EXPECT_EQ(Linked(copy), c.linked);
    // Carrying the link to the copy adds to the original's link and doesn't move it: the original
    // stays linked whichever answer is given.
    EXPECT_EQ(Linked(original), std::vector<std::string>{"gimp"});
    const std::filesystem::path sentCopy =
        GimpFolder() / std::filesystem::path(copy).replace_extension(".gpl");
    // On yes the copy is also sent at once, so copy-yes.gpl exists; on no there must be no
    // copy-no.gpl in GIMP's folder.
    EXPECT_EQ(std::filesystem::exists(sentCopy), !c.linked.empty());
  }
}

}  // namespace
}  // namespace tintfolio
