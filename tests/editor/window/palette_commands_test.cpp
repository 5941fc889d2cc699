/*
 * Runs the palette's file commands, New, Open, Save, Save As, Export and closing, through the real
 * window with scripted dialogs. A test queues the answers first, triggers the command, and then
 * looks at the files, the title, the modified flag and the dialogs recorded. Commands that fail or
 * are cancelled are checked by comparing a Snapshot from before with one from after. The cases of
 * a table share one window and one folder, so each round has to reset what the one before left:
 * steps, messages, answers and the modified flag.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QTest>
#include <algorithm>
#include <cerrno>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "editor/widgets/scheme_palette_view.h"
#include "editor/widgets/tone_slider.h"
#include "export/file_types.h"
#include "palette/palette_file.h"
#include "tests/editor/window/palette_fixture.h"
#include "tests/support/hex.h"
#include "tests/support/system_reason.h"
#include "tests/support/worked_examples.h"
#include "tests/support/zip_listing.h"

namespace tintfolio {
namespace {

// The types as the save dialog names them in Japanese, the texts' own language.
QStringList DialogNames(std::span<const FileType> types) {
  QStringList names;
  for (const FileType& type : types) names << QString::fromUtf8(type.dialogName);
  return names;
}

const char* const kQuestion = "パレットの内容は変更されています。変更を保存しますか？";

std::string NoSuchFile() {
  return JapaneseReason(ENOENT, "そのようなファイルやディレクトリはありません");
}

class PaletteCommandsTest : public PaletteTest {
 protected:
  // A palette that differs from the start-up one in every part the native file keeps.
  static PaletteFile FilePalette() {
    // Each slot gets values of its own, so slots that change places are noticed: slot 3 has the
    // red 30 and the hue 90, slot 4 the red 40 and the hue 120.
    PaletteFile palette;
    palette.background = MakeColor(255, 0, 0);
    ResetSlots(palette.schemeSlots);
    for (int i = 0; i < kSlotCount; ++i) {
      palette.schemeSlots[i].surfaceColor = MakeColor(10 * i, 20, 30);
      palette.schemeSlots[i].params.surfaceHue = 30.0f * static_cast<float>(i);
    }
    palette.lines = {Line("a", 10), Line("b", 20)};
    return palette;
  }

  // What the native file keeps, as the window holds it now.
  PaletteFile WindowPalette() {
    // The document holds the lines, but the background and the slots live in the editor, so both
    // are needed to make up a whole file.
    return document().ToFile(editor().background(), editor().schemeSlots());
  }

  // An untitled, unmodified, empty palette.
  void StartAfresh() {
    // New asks about a modified palette and would use up an answer meant for the test, so the flag
    // goes first.
    MarkUnmodified();
    Trigger("newAction");
  }

  // The first `count` lines of a file's bytes, each with its line end.
  static std::string FirstLines(const std::string& bytes, int count) {
    // end moves to just behind each line end: for "a\r\nb\r\n" and a count of 1 the line end is at
    // 2 and three bytes are kept. The bytes have to hold at least count line ends, because npos +
    // 1 is 0 and the search would start at the front again.
    std::size_t end = 0;
    for (int i = 0; i < count; ++i) end = bytes.find('\n', end) + 1;
    return bytes.substr(0, end);
  }

  // The message for a file that is no palette, for the reason given.
  static QString NoPalette(const std::filesystem::path& path, const char* reason) {
    return QString::fromUtf8("ファイル \"") + PathText(path) +
           QString::fromUtf8("\" はパレットではありません。") + QString::fromUtf8(reason);
  }

  // One colour set more; the palette is modified.
  void AddOne() {
    Trigger("addColorSetAction");
    // An ASSERT in a helper leaves the helper only. The test that called it goes on, though it is
    // marked as failed.
    ASSERT_TRUE(document().modified());
  }

  // Saves the palette under `name` in the folder, as Save As does.
  void SaveAs(const std::string& name, int fileType = 0) {
    // The dialog is answered while the command runs, so the answer has to be queued before it.
    // fileType is the index of the type selected in the dialog, and an extension in the name
    // outweighs it.
    AnswerSave(folder / name, fileType);
    Trigger("saveAsAction");
    ASSERT_TRUE(desktop->errors.empty()) << desktop->errors.front().toStdString();
  }

  // The state a failed command must leave alone.
  struct Document {
    // The selection, the current slot and the undo stack are not part of this, so a test that
    // cares about them has to check them itself.
    PaletteFile palette;
    QString fileName;
    QString title;
    bool modified;
    friend bool operator==(const Document&, const Document&) = default;
  };
  Document Snapshot() {
    return {WindowPalette(), document().fileName(), window->windowTitle(), document().modified()};
  }

  // The scheme palette as it shows now.
  QImage SchemePicture() const { return Find<SchemePaletteView>("schemePalette")->picture(); }
};

// Each type as the dialog offers it, and an extension in capitals that differs from the type
// selected in the dialog.
TEST_F(PaletteCommandsTest, SaveAsWritesEveryFileType) {
  struct Case {
    std::string fileName;
    int fileType;
    SaveType written;
  };
  // The first type stays selected although the name ends in .ACO, so the name has to decide, and
  // in capitals too.
  std::vector<Case> cases = {{"PALETTE.ACO", 0, SaveType::kAco}};
  for (std::size_t i = 0; i < SaveFileTypes().size(); ++i) {
    const FileType& type = SaveFileTypes()[i];
    cases.push_back({"palette" + std::string(type.extension), static_cast<int>(i), type.type});
  }
  Trigger("newAction");
  SetItems({kExampleLine});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileName);
    // Each round starts modified, or the check that saving clears the flag would hold without any
    // saving.
    MarkModified();

    SaveAs(c.fileName, c.fileType);

    EXPECT_EQ(ExportForComparison(folder / c.fileName), ExampleForComparison(c.written, "palette"));
    EXPECT_EQ(document().fileName(), PathText(folder / c.fileName));
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Tintfolio - [%1]").arg(QString::fromStdString(c.fileName)));
    EXPECT_FALSE(document().modified());
  }
}

// Export writes what Save As would, but the palette keeps its file, its title and its modified
// state, so the next Save still writes the native file.
TEST_F(PaletteCommandsTest, ExportLeavesThePaletteAsItWas) {
  SetItems({kExampleLine});
  SaveAs("palette.tfp");
  MarkModified();
  const QString title = window->windowTitle();
  // The index counts in the export dialog's list, which leaves out the first of the save types.
  // Index 4 there is index 5 in SaveFileTypes(), the .gpl type, and the bare name gets its
  // extension.
  AnswerSave(folder / "palette", 4);

  Trigger("exportAction");

  // The first of the two dialogs belongs to the SaveAs above.
  ASSERT_EQ(desktop->saveDialogs.size(), 2u);
  EXPECT_EQ(desktop->saveDialogs[1].fileTypes, DialogNames(SaveFileTypes().subspan(1)));
  EXPECT_EQ(ExportForComparison(folder / "palette.gpl"), ToHex(ExampleGplFile("palette")));
  EXPECT_EQ(document().fileName(), PathText(folder / "palette.tfp"));
  EXPECT_EQ(window->windowTitle(), title);
  EXPECT_TRUE(document().modified());
}

// An export that reaches the palette's own file, through a link or as the file itself under an
// export type, would replace the palette with the export.
TEST_F(PaletteCommandsTest, AnExportOverThePalettesOwnFileIsRefused) {
  SetItems({kExampleLine});
  SaveAs("palette.tfp");
  const std::string saved = ReadFileForTest(folder / "palette.tfp");
  // The link has an extension that Export accepts and a name unlike the palette's, so only
  // following it shows that both are one file.
  std::filesystem::create_symlink(folder / "palette.tfp", folder / "alias.aco");
  AnswerSave(folder / "alias.aco", 0);

  Trigger("exportAction");

  ASSERT_EQ(desktop->errors.size(), 1u);
  // The message names both paths, the one chosen and the one it leads to.
  EXPECT_EQ(desktop->errors[0], SameFileMessage(folder / "alias.aco", folder / "palette.tfp"));
  EXPECT_EQ(ReadFileForTest(folder / "palette.tfp"), saved);
}

TEST_F(PaletteCommandsTest, TheSaveDialogOffersTheFileTypesInOrder) {
  // No answer is queued, so the dialog is recorded as cancelled and nothing is written.
  Trigger("saveAsAction");
  ASSERT_EQ(desktop->saveDialogs.size(), 1u);
  EXPECT_EQ(desktop->saveDialogs[0].title, QString::fromUtf8("名前を付けて保存"));
  EXPECT_EQ(desktop->saveDialogs[0].fileTypes, DialogNames(SaveFileTypes()));
}

TEST_F(PaletteCommandsTest, ANameWithoutExtensionTakesTheSelectedTypes) {
  // Not empty: a palette of no colour sets is refused by the types that cannot hold none.
  SetItems({kExampleLine});
  for (std::size_t i = 0; i < SaveFileTypes().size(); ++i) {
    const std::string written = "palette" + std::string(SaveFileTypes()[i].extension);
    SCOPED_TRACE(written);
    SaveAs("palette", static_cast<int>(i));
    EXPECT_TRUE(std::filesystem::exists(folder / written));
    EXPECT_EQ(document().fileName(), PathText(folder / written));
  }
  // The bare name must not turn up as a file beside the ones with extensions.
  EXPECT_FALSE(std::filesystem::exists(folder / "palette"));
}

TEST_F(PaletteCommandsTest, SaveWritesTheCurrentFileAgainInItsType) {
  SetItems({kExampleLine});
  SaveAs("skin.aco", 0);
  // The set added here makes the file on disk out of date, so the swatch count below shows that
  // Save has written it anew.
  AddOne();

  Trigger("saveAction");

  EXPECT_TRUE(desktop->errors.empty());
  EXPECT_EQ(desktop->saveDialogs.size(), 1u) << "Save asks for no name";
  // The first two bytes are the format's version, 1, and the next two the number of swatches, high
  // byte first: two sets of three tones make 00 06.
  EXPECT_EQ(ToHex(ReadFileForTest(folder / "skin.aco").substr(0, 4)), "00 01 00 06")
      << "two color sets make six swatches";
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Tintfolio - [skin.aco]"));
  EXPECT_FALSE(document().modified());
}

TEST_F(PaletteCommandsTest, SaveOfAnUntitledPaletteAsksForANameAndCancellingChangesNothing) {
  AddOne();
  const Document before = Snapshot();

  // With no answer queued the name dialog counts as cancelled, so Save has to stop there and leave
  // the palette modified.
  Trigger("saveAction");

  EXPECT_EQ(desktop->saveDialogs.size(), 1u);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Tintfolio"));
  EXPECT_TRUE(folder.Names().empty());
}

TEST_F(PaletteCommandsTest, AFailedSaveChangesNothingAndSaysWhy) {
  struct Case {
    const char* name;
    std::function<void()> prepare;
    std::filesystem::path relativePath;
    std::function<QString(const std::filesystem::path&)> message;
  };
  // Two cases save over good.aco itself, so they also show that a failure met while the contents
  // are made leaves the existing file whole. In the line "0x1,zz" the first item is a valid
  // integer, which is why the message names the second.
  const Case cases[] = {
      {"a folder that does not exist", [] {}, "missing/palette.tfp",
       [](const std::filesystem::path& path) {
         return QString::fromUtf8("ファイル \"") + PathText(path) +
                QString::fromStdString("\" を作成できません。" + NoSuchFile());
       }},
      {"a line that does not parse",
       [this] {
         SetItems({kExampleLine, "0x1,zz"});
       },
       "good.aco",
       [](const std::filesystem::path&) {
         return QString::fromUtf8(
             "パレットリストの 2 行目の 2 番目の項目: 'zz' は整数ではありません");
       }},
      {"an extension of no known type", [] {}, "palette.txt",
       [](const std::filesystem::path& path) {
         return QString::fromUtf8("ファイル \"") + PathText(path) +
                QString::fromUtf8(
                    "\" は保存できません。拡張子が .tfp、.aco、.ase、.colors、.bmp、.gpl、.kpl、"
                    ".cls のどれでもありません。");
       }},
      {"more swatches than the format can count",
       [this] { SetItems(std::vector<std::string>(65535 / 3 + 1, kExampleLine)); }, "good.aco",
       [](const std::filesystem::path&) {
         return QString::fromUtf8("Photoshopスウォッチ (*.aco)");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    desktop->errors.clear();
    // Every round starts again from a good save, so the case before cannot lend it a file name or
    // contents.
    SetItems({kExampleLine});
    SaveAs("good.aco", 0);
    const std::string saved = ReadFileForTest(folder / "good.aco");
    AddOne();
    c.prepare();
    // Taken after the case has been prepared, so that only what the failed save itself does can
    // make a difference.
    const Document before = Snapshot();

    AnswerSave(folder / c.relativePath, 0);
    Trigger("saveAsAction");

    ASSERT_EQ(desktop->errors.size(), 1u);
    // Only the start is compared, because a case may give just the opening of its message, as the
    // last one does with the format's name.
    EXPECT_TRUE(desktop->errors[0].startsWith(c.message(folder / c.relativePath)))
        << desktop->errors[0].toStdString();
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(ReadFileForTest(folder / "good.aco"), saved);
    // Nothing may be left beside the old file, neither a partly written one nor a new folder.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"good.aco"});
  }
}

TEST_F(PaletteCommandsTest, ModifiedFollowsEveryEventOfItsTable) {
  struct Case {
    const char* name;
    bool before;
    std::function<void()> event;
    bool after;
  };
  // An event that should leave the flag alone has the same value before and after. Editing the
  // tones comes with both values, which shows that it neither sets the flag nor clears it.
  const Case cases[] = {
      {"add", false, [this] { Trigger("addColorSetAction"); }, true},
      {"delete leaving one", false,
       [this] {
         PaletteList()->SelectRow(0);
         Trigger("deleteColorSetAction");
       },
       true},
      {"delete the only one", false,
       [this] {
         SetItems({Line("a", 10)});
         PaletteList()->SelectRow(0);
         Trigger("deleteColorSetAction");
       },
       true},
      {"new", true, [this] { Trigger("newAction"); }, false},
      {"open", true,
       [this] {
         WriteFileForTest(folder / "open.tfp", ExamplePaletteFile());
         AnswerOpen(folder / "open.tfp");
         Trigger("openAction");
       },
       false},
      {"save as", true, [this] { SaveAs("saved.tfp"); }, false},
      {"save", true,
       [this] {
         // Gives the palette a file name without a dialog, so Save has a file to write to. The
         // flag is set after it, because a palette marked as saved counts as unmodified.
         document().MarkSaved(PathText(folder / "saved.colors"));
         MarkModified();
         Trigger("saveAction");
       },
       false},
      {"editing the tones", true,
       [this] {
         QTest::mouseClick(Find<ToneSlider>("surfaceHueSlider"), Qt::LeftButton, {},
                           QPoint(100, 5));
       },
       true},
      {"editing the tones of an unmodified palette", false,
       [this] {
         QTest::mouseClick(Find<ToneSlider>("surfaceHueSlider"), Qt::LeftButton, {},
                           QPoint(100, 5));
       },
       false},
      {"recall", false, [this] { ClickItem(1); }, false},
      {"move", false,
       [this] {
         PaletteList()->SelectRow(1);
         Trigger("moveColorSetUpAction");
       },
       false},
      {"choosing a scheme slot", false,
       [this] {
         QTest::mouseClick(Find<SchemePaletteView>("schemePalette"), Qt::LeftButton, {},
                           QPoint(30, 10));
       },
       false},
      {"resetting the preview background", false, [this] { Trigger("whiteBackgroundAction"); },
       false},
      {"picking a tone from the screen", false,
       [this] {
         desktop->screenPixel = MakeColor(255, 0, 0);
         Trigger("pickShadowAction");
       },
       false},
      {"picking the background from the screen", false,
       [this] {
         desktop->screenPixel = MakeColor(1, 2, 3);
         Trigger("pickBackgroundAction");
       },
       false},
      {"inverting the preview options", false, [this] { Trigger("invertPreviewOptionsAction"); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetItems({Line("a", 10), Line("b", 20)});
    // The flag is set after the items, so the case starts with the value it names whatever filling
    // the list does to it.
    if (c.before) {
      MarkModified();
    } else {
      MarkUnmodified();
    }
    // New and Open ask when the palette is modified, and No lets them go on. Assigning replaces an
    // answer that an event without a question has left over.
    desktop->questionAnswers = {Desktop::Answer::kNo};

    c.event();

    EXPECT_TRUE(desktop->errors.empty());
    EXPECT_EQ(document().modified(), c.after);
  }
}

TEST_F(PaletteCommandsTest, NewAsksAboutUnsavedChanges) {
  struct Case {
    const char* name;
    std::vector<Desktop::Answer> answers;
    std::vector<std::optional<Desktop::ChosenPath>> saveAnswers;
    bool replaced;
  };
  // An empty optional stands for a save dialog that is cancelled. The names are relative here
  // because the folder is known only when the test runs.
  const Case cases[] = {
      {"yes, then the save dialog is cancelled", {Desktop::Answer::kYes}, {std::nullopt}, false},
      {"yes, then a name", {Desktop::Answer::kYes}, {Desktop::ChosenPath{"kept.tfp", 0}}, true},
      {"yes, then a folder that does not exist",
       {Desktop::Answer::kYes},
       {Desktop::ChosenPath{"missing/kept.tfp", 0}},
       false},
      {"no", {Desktop::Answer::kNo}, {}, true},
      {"cancel", {Desktop::Answer::kCancel}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAfresh();
    AddOne();
    // The answer is copied, since the table is const, and its name is then put into the test's
    // folder.
    for (std::optional<Desktop::ChosenPath> answer : c.saveAnswers) {
      if (answer) answer->path = PathText(folder / answer->path.toStdString());
      desktop->saveAnswers.push_back(answer);
    }
    desktop->questionAnswers.assign(c.answers.begin(), c.answers.end());
    desktop->questions.clear();
    const Document before = Snapshot();

    Trigger("newAction");

    ASSERT_EQ(desktop->questions.size(), 1u);
    EXPECT_EQ(desktop->questions[0].text, QString::fromUtf8(kQuestion));
    EXPECT_EQ(desktop->questions[0].caption, QString::fromUtf8("保存確認"));
    if (c.replaced) {
      EXPECT_TRUE(Items().empty());
      EXPECT_FALSE(document().modified());
      EXPECT_EQ(window->windowTitle(), QStringLiteral("Tintfolio - [Untitled]"));
    } else {
      // Answering Yes is not enough to lose the palette: if the save is cancelled or fails, New
      // has to stop as it does for Cancel.
      EXPECT_EQ(Snapshot(), before);
    }
  }
  // The background is the file's first line, in decimal: the grey 192 in all three channels is
  // 0xC0C0C0, or 12632256. The file comes from the one case that saved.
  EXPECT_EQ(ReadFileForTest(folder / "kept.tfp").substr(0, 10), "12632256\r\n");
}

TEST_F(PaletteCommandsTest, NewEmptiesTheListAndResetsTheSlots) {
  SetItems({Line("a", 10)});
  // Gives the palette a file name while leaving it unmodified, so New has a name to drop and no
  // reason to ask.
  document().Load({Line("a", 10)}, QStringLiteral("old.tfp"));
  editor().SetBackground(MakeColor(10, 192, 192));

  Trigger("newAction");

  EXPECT_TRUE(desktop->questions.empty()) << "nothing was modified";
  EXPECT_TRUE(Items().empty());
  EXPECT_TRUE(document().fileName().isEmpty());
  // Slot 0 is included: after New it is as empty as the others, while at the start of the program
  // it holds the default tones.
  for (int i = 0; i < kSlotCount; ++i) {
    EXPECT_EQ(editor().schemeSlots()[static_cast<std::size_t>(i)], SchemeSlot{}) << i;
  }
  EXPECT_EQ(PixelAt(SchemePicture(), 8, 8), GreyColor(128)) << "slot 0 shows its default";
  EXPECT_EQ(editor().background(), MakeColor(10, 192, 192)) << "the background stays";
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Tintfolio - [Untitled]"));
}

TEST_F(PaletteCommandsTest, OpenCancelledAtTheQuestionShowsNoDialog) {
  AddOne();
  // The question comes before the open dialog, so Cancel has to end the command before any file
  // can be chosen.
  desktop->questionAnswers = {Desktop::Answer::kCancel};
  Trigger("openAction");
  EXPECT_TRUE(desktop->openDialogs.empty());
}

TEST_F(PaletteCommandsTest, OpenReadsTheWholePalette) {
  struct Case {
    const char* name;
    std::function<std::string(std::string)> lineEnds;
  };
  // WritePaletteFile already ends its lines with CR LF, so the first case passes the bytes on
  // unchanged and the second takes out each CR.
  const Case cases[] = {
      {"CR LF", [](std::string bytes) { return bytes; }},
      {"LF",
       [](std::string bytes) {
         std::erase(bytes, '\r');
         return bytes;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAfresh();
    const PaletteFile palette = FilePalette();
    WriteFileForTest(folder / "skin.tfp", c.lineEnds(WritePaletteFile(palette)));
    AnswerOpen(folder / "skin.tfp");
    // Opening has to go back to slot 0, which only shows if another slot was current before.
    editor().ChooseSlot(3);

    Trigger("openAction");

    EXPECT_TRUE(desktop->errors.empty());
    EXPECT_EQ(desktop->openDialogs.back().title, QString::fromUtf8("ファイルを開く"));
    EXPECT_EQ(desktop->openDialogs.back().fileTypes,
              QStringList{QString::fromUtf8("Tintfolioパレット(*.tfp)")});
    EXPECT_EQ(editor().background(), MakeColor(255, 0, 0));
    const SchemeSlots& scheme = editor().schemeSlots();
    // Slot 0 is left out because its colours are worked out again from its parameters. The file
    // gives it the surface (0, 20, 30), which is not what those parameters yield.
    for (std::size_t i = 1; i < kSlotCount; ++i) EXPECT_EQ(scheme[i], palette.schemeSlots[i]) << i;
    EXPECT_EQ(editor().currentSlot(), 0);
    EXPECT_EQ(editor().params(), palette.schemeSlots[0].params) << "the editor shows slot 0";
    EXPECT_EQ(scheme[0].params, palette.schemeSlots[0].params);
    EXPECT_EQ(scheme[0].surfaceColor, ShownColor(kSurface)) << "derived again";
    EXPECT_EQ(PixelAt(SchemePicture(), 4, 4), MakeColor(255, 0, 0))
        << "the scheme palette on the file's background";
    EXPECT_EQ(Items(), palette.lines);
    // A file opens with no row selected, even if it holds sets.
    EXPECT_EQ(PaletteList()->selectedRow(), -1);
    EXPECT_EQ(document().fileName(), PathText(folder / "skin.tfp"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tintfolio - [skin.tfp]"));
    EXPECT_FALSE(document().modified());
  }
}

TEST_F(PaletteCommandsTest, OpenOfASevenLineFileGivesAnEmptyList) {
  SetItems({Line("a", 10)});
  // Seven lines are the background and the slots. Colour sets start at line eight, so this is the
  // shortest file that is still a palette.
  WriteFileForTest(folder / "seven.tfp", FirstLines(ExamplePaletteFile(), 7));
  PaletteFile seven = ReadPaletteFile(ReadFileForTest(folder / "seven.tfp"));
  // Makes sure that the file itself has no sets, or the empty list below would prove nothing.
  ASSERT_TRUE(seven.lines.empty());
  AnswerOpen(folder / "seven.tfp");

  Trigger("openAction");

  EXPECT_TRUE(Items().empty());
  EXPECT_EQ(editor().schemeSlots()[3], seven.schemeSlots[3]);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Tintfolio - [seven.tfp]"));
}

TEST_F(PaletteCommandsTest, AnOpenThatFailsChangesNothingAndSaysWhy) {
  struct Case {
    const char* name;
    std::optional<std::string> bytes;  // none: the file does not exist
    std::function<QString(const std::filesystem::path&)> error;
  };
  // The new text is as long as the old and differs in its last digit only, so the line keeps its
  // shape and just this item fails.
  std::string badSlot = ExamplePaletteFile();
  badSlot.replace(badSlot.find("0x00A0A0A0"), 10, "0x00A0A0AG");
  std::string nanSlot = ExamplePaletteFile();
  // Parameters are stored as the bits of a float in hex. This pattern has all exponent bits set
  // and a fraction that is not zero, which makes it a NaN: it parses as an integer but is not
  // finite.
  nanSlot.replace(nanSlot.find("0x3F733333"), 10, "0xFFC00000");
  std::string nulInName = ExamplePaletteFile() + kExampleLine + "\r\n";
  // The + 1 steps over the comma to the name "a", so the NUL takes the place of its only character
  // and the line keeps its length.
  nulInName[nulInName.find(",a\r\n") + 1] = '\0';
  // Has exactly seven lines, so it passes the check of the line count and fails only at its empty
  // second line.
  const std::string text = "# Tintfolio\n\nA palette tool.\n\n## Build\n\n    cmake\n";
  const Case cases[] = {
      {"six lines", FirstLines(ExamplePaletteFile(), 6),
       [](const std::filesystem::path& path) {
         return NoPalette(path, "7 行以上が必要ですが、6 行しかありません。");
       }},
      {"an empty file", "",
       [](const std::filesystem::path& path) {
         return NoPalette(path, "7 行以上が必要ですが、0 行しかありません。");
       }},
      {"a text that is no palette", text,
       [](const std::filesystem::path& path) {
         return NoPalette(path, "2 行目の 1 番目の項目: '' は整数ではありません");
       }},
      {"a slot line that does not parse", badSlot,
       [](const std::filesystem::path& path) {
         return NoPalette(path, "2 行目の 2 番目の項目: '0x00A0A0AG' は整数ではありません");
       }},
      {"a slot parameter that is NaN", nanSlot,
       [](const std::filesystem::path& path) {
         return NoPalette(path, "2 行目の 4 番目の項目: '0xFFC00000' は有限の数ではありません");
       }},
      {"a NUL byte in a name", nulInName,
       [](const std::filesystem::path& path) {
         return NoPalette(path, "8 行目に NUL バイトがあります。");
       }},
      {"a file that does not exist", std::nullopt,
       [](const std::filesystem::path& path) {
         return QString::fromUtf8("ファイル ") + PathText(path) +
                QString::fromStdString(" は開けません。 " + NoSuchFile() + " ");
       }},
      {"a GIMP palette, told by its content as a drop and import tell it", "GIMP Palette\n1 2 3\n",
       [](const std::filesystem::path& path) {
         return QString::fromUtf8("ファイル \"") + PathText(path) +
                QString::fromUtf8(
                    "\" は .gpl のパレットで、Tintfolio パレットではありません。"
                    "インポートで読み込んでください。");
       }},
  };
  // A set, a file name, a background and the modified flag, so that each part of the Snapshot has
  // something to lose.
  SetItems({Line("a", 10)});
  SaveAs("before.tfp");
  editor().SetBackground(MakeColor(192, 7, 192));
  MarkModified();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path path = folder / (std::string(c.name) + ".tfp");
    // An empty string still makes a file, of no bytes. Only a missing value leaves the path
    // without one.
    if (c.bytes) WriteFileForTest(path, *c.bytes);
    desktop->errors.clear();
    // The user agrees to drop the changes, and still a file that cannot be read must not cost the
    // palette.
    desktop->questionAnswers = {Desktop::Answer::kNo};
    AnswerOpen(path);
    const Document before = Snapshot();

    Trigger("openAction");

    EXPECT_EQ(Snapshot(), before);
    // Comparing the whole list also shows that the failure is reported once and not twice.
    EXPECT_EQ(desktop->errors, std::vector<QString>{c.error(path)});
  }
}

// Opening a FIFO would wait for a writer forever, and reading a device would never end.
TEST_F(PaletteCommandsTest, OpenRefusesWhatIsNoRegularFile) {
  ASSERT_EQ(::mkfifo((folder / "fifo.tfp").c_str(), 0600), 0);
  // The FIFO is chosen under a name with the palette extension, so its kind and not its name has
  // to turn it away.
  for (const std::filesystem::path& path :
       {folder / "fifo.tfp", std::filesystem::path("/dev/zero")}) {
    SCOPED_TRACE(path.string());
    desktop->errors.clear();
    AnswerOpen(path);
    const Document before = Snapshot();

    Trigger("openAction");

    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(
        desktop->errors,
        std::vector<QString>{QString::fromUtf8("ファイル ") + PathText(path) +
                             QString::fromUtf8(" は開けません。 通常のファイルではありません ")});
  }
}

// The largest finite parameters are a palette like any other: opening one, and recalling its
// colour set, derives colours without an undefined conversion anywhere on the way.
TEST_F(PaletteCommandsTest, OpensAndRecallsTheLargestFiniteParameters) {
  const float largest = std::numeric_limits<float>::max();
  PaletteFile palette;
  // Sums and products of such values overflow to infinity, and converting a float to an integer
  // type that cannot hold it is undefined, so each step that makes a colour has to cope with them.
  palette.schemeSlots[0].params = {largest,  largest, -largest, largest, largest,
                                   -largest, largest, largest,  -largest};
  palette.schemeSlots[1].params = {1e38f, 0.75f, 0.75f, -1e38f, 1e38f, 0, 1e38f, 0, 0};
  palette.lines = {FormatColorSet({0, 0, 0, palette.schemeSlots[0].params, "huge"})};
  WriteFileForTest(folder / "huge.tfp", WritePaletteFile(palette));
  AnswerOpen(folder / "huge.tfp");

  Trigger("openAction");
  // Slot 0 is current after opening, so the recalled set goes there and slot 1 keeps what the file
  // gave it.
  ClickItem(0);
  editor().ChooseSlot(1);

  EXPECT_TRUE(desktop->errors.empty());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Tintfolio - [huge.tfp]"));
  // The value comes back as it was in the file, not clamped to a usual range.
  EXPECT_EQ(editor().params().surfaceSat, 1e38f) << "slot 1 is the current slot";
}

TEST_F(PaletteCommandsTest, SavingAndOpeningAgainRestoresThePalette) {
  editor().SetBackground(MakeColor(12, 34, 56));
  editor().ChooseSlot(2);
  editor().SetParameter(ToneParameter::kSurfaceHue, 200);
  // The three names cover text outside ASCII, blanks at the end and no name at all.
  NameEdit()->setText(QString::fromUtf8("肌"));
  Trigger("addColorSetAction");
  NameEdit()->setText(QStringLiteral("blanks after  "));
  Trigger("addColorSetAction");
  NameEdit()->clear();
  Trigger("addColorSetAction");
  PaletteList()->SelectRow(0);
  Trigger("moveColorSetDownAction");
  std::vector<std::string> lines = Items();
  // Moving the first set down has put "blanks after  " into row 0. Blanks at the end of a line do
  // not survive the file, so they are cut from the expected line too.
  lines[0].erase(lines[0].find_last_not_of(' ') + 1);
  // A copy, because New resets the slots before the file is opened again.
  const SchemeSlots scheme = editor().schemeSlots();
  SaveAs("round.tfp");
  // The palette has just been saved in the native type, so New asks nothing and clears all that
  // opening has to bring back.
  Trigger("newAction");
  AnswerOpen(folder / "round.tfp");

  Trigger("openAction");

  EXPECT_EQ(editor().background(), MakeColor(12, 34, 56));
  for (std::size_t i = 0; i < kSlotCount; ++i) EXPECT_EQ(editor().schemeSlots()[i], scheme[i]) << i;
  EXPECT_EQ(Items(), lines);
}

TEST_F(PaletteCommandsTest, MovingInAPaletteJustOpenedLeavesNothingToSave) {
  WriteFileForTest(folder / "open.tfp", WritePaletteFile(FilePalette()));
  AnswerOpen(folder / "open.tfp");
  Trigger("openAction");
  PaletteList()->SelectRow(1);
  // Moving a set does change the order of the lines, yet it does not count as a modification, so
  // New below must not ask.
  Trigger("moveColorSetUpAction");

  Trigger("newAction");

  EXPECT_TRUE(desktop->questions.empty());
  EXPECT_TRUE(Items().empty());
}

TEST_F(PaletteCommandsTest, OpeningAtStartIsOpenWithoutDialogOrQuestion) {
  struct Case {
    const char* name;
    std::optional<std::string> bytes;  // none: the file does not exist
    QString title;
    std::size_t items;
    std::size_t errors;
  };
  const Case cases[] = {
      {"a palette file", ExamplePaletteFile(), QStringLiteral("Tintfolio - [a palette file.tfp]"),
       1, 0},
      {"six lines", FirstLines(ExamplePaletteFile(), 6), QStringLiteral("Tintfolio"), 0, 1},
      {"a missing file", std::nullopt, QStringLiteral("Tintfolio"), 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path path = folder / (std::string(c.name) + ".tfp");
    if (c.bytes) WriteFileForTest(path, *c.bytes);
    auto scripted = std::make_unique<ScriptedDesktop>();
    // Taken before the move: the window owns the desktop from then on, and the reference stays
    // good as long as the window keeps it.
    const ScriptedDesktop& answers = *scripted;
    MainWindow started(std::move(scripted));
    started.show();

    // A new window is used for each case, because this path belongs to the start, before any
    // palette has been opened.
    started.OpenAtStart(PathText(path));

    EXPECT_EQ(started.windowTitle(), c.title);
    EXPECT_EQ(started.document().count(), static_cast<int>(c.items));
    // In this table a palette that opens has a set and a failed one has none, so the count also
    // tells whether there should be a file name.
    EXPECT_EQ(started.document().fileName().isEmpty(), c.items == 0);
    EXPECT_EQ(answers.errors.size(), c.errors);
    EXPECT_TRUE(answers.questions.empty());
    EXPECT_TRUE(answers.openDialogs.empty());
  }
}

// Each way of closing asks what New asks; only Cancel and a failed save keep the window.
TEST_F(PaletteCommandsTest, ClosingAsksAboutUnsavedChanges) {
  struct Case {
    const char* name;
    std::function<void(PaletteCommandsTest&)> close;
    Desktop::Answer answer;
    std::optional<Desktop::ChosenPath> saveAnswer;
    bool closed;
  };
  // The menu's Exit and the window frame's close button are two ways in, and both have to meet the
  // same question.
  const auto exit = [](PaletteCommandsTest& test) { test.Trigger("exitAction"); };
  const auto frame = [](PaletteCommandsTest& test) { test.window->close(); };
  const Case cases[] = {
      {"exit, cancel", exit, Desktop::Answer::kCancel, std::nullopt, false},
      {"frame, cancel", frame, Desktop::Answer::kCancel, std::nullopt, false},
      {"exit, discard", exit, Desktop::Answer::kNo, std::nullopt, true},
      {"frame, discard", frame, Desktop::Answer::kNo, std::nullopt, true},
      {"save, dialog cancelled", exit, Desktop::Answer::kYes, std::nullopt, false},
      {"save under a name", frame, Desktop::Answer::kYes, Desktop::ChosenPath{"kept.tfp", 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before may have closed the window, and the check at the end needs it visible to
    // begin with.
    window->show();
    StartAfresh();
    AddOne();
    desktop->questions.clear();
    desktop->questionAnswers = {c.answer};
    // Without a queued answer the save dialog counts as cancelled, which has to keep the window
    // open after Yes.
    if (c.saveAnswer) AnswerSave(folder / c.saveAnswer->path.toStdString());
    const Document before = Snapshot();

    c.close(*this);

    ASSERT_EQ(desktop->questions.size(), 1u);
    EXPECT_EQ(desktop->questions[0].text, QString::fromUtf8(kQuestion));
    EXPECT_EQ(desktop->questions[0].caption, QString::fromUtf8("保存確認"));
    EXPECT_EQ(window->isVisible(), !c.closed);
    if (!c.closed) {
      EXPECT_EQ(Snapshot(), before);
    }
  }
  EXPECT_TRUE(desktop->errors.empty());
  // StartAfresh leaves an empty list and AddOne adds one set, so the file saved on closing holds
  // exactly one.
  EXPECT_EQ(ReadPaletteFile(ReadFileForTest(folder / "kept.tfp")).lines.size(), 1u);
}

TEST_F(PaletteCommandsTest, AnUnchangedPaletteClosesWithoutAQuestion) {
  Trigger("exitAction");
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(desktop->questions.empty());
}

// After Save As to a swatch type the sets' nine numbers are in no file: closing, New and Open
// offer the native type first.
TEST_F(PaletteCommandsTest, LeavingASwatchFileOffersToKeepTheNumbers) {
  // The save dialog is answered with an index, so the place of the .gpl type is looked up and the
  // test does not depend on the order of the list.
  const auto gpl = static_cast<int>(
      std::find_if(SaveFileTypes().begin(), SaveFileTypes().end(),
                   [](const FileType& type) { return type.type == SaveType::kGpl; }) -
      SaveFileTypes().begin());
  struct Case {
    const char* name;
    const char* action;
    Desktop::Answer answer;
    bool saveAsPalette;
    bool left;
  };
  const Case cases[] = {
      {"exit, cancel", "exitAction", Desktop::Answer::kCancel, false, false},
      {"new, cancel", "newAction", Desktop::Answer::kCancel, false, false},
      {"open, cancel", "openAction", Desktop::Answer::kCancel, false, false},
      {"new, discard", "newAction", Desktop::Answer::kNo, false, true},
      {"new, save as .tfp", "newAction", Desktop::Answer::kYes, true, true},
      {"exit, save as .tfp", "exitAction", Desktop::Answer::kYes, true, true},
      {"exit, discard", "exitAction", Desktop::Answer::kNo, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window->show();
    // Drops the file name of the case before, so each round starts from an untitled palette.
    document().Clear();
    SetItems({Line("a", 10), Line("b", 20)});
    MarkModified();
    // This clears the modified flag, so the question further down comes from the type of the file
    // and not from unsaved edits.
    SaveAs("skin.gpl", gpl);
    // The window still has the sets with their numbers after the swatch file is written, and this
    // is what a later .tfp has to hold.
    const PaletteFile kept = WindowPalette();
    // Left by an earlier case, it could pass for this one's result. Removing a file that does not
    // exist is no error.
    std::filesystem::remove(folder / "skin.tfp");
    desktop->questions.clear();
    // The SaveAs above has recorded a dialog of its own, which must not be counted below.
    desktop->saveDialogs.clear();
    desktop->questionAnswers = {c.answer};
    if (c.saveAsPalette) AnswerSave(folder / "skin.tfp");

    Trigger(c.action);

    ASSERT_EQ(desktop->questions.size(), 1u);
    EXPECT_EQ(desktop->questions[0].text,
              QString::fromUtf8("カラーセットの数値は .tfp ファイルにしか保存されません。"
                                "\"skin.gpl\" には色だけが保存されています。パレットを .tfp "
                                "で保存しますか？"));
    EXPECT_EQ(desktop->questions[0].saveCaption, QString::fromUtf8(".tfpで保存"));
    if (c.saveAsPalette) {
      ASSERT_EQ(desktop->saveDialogs.size(), 1u);
      // The dialog starts at the swatch file's name with the native extension, in the same folder.
      EXPECT_EQ(desktop->saveDialogs[0].start, PathText(folder / "skin.tfp"));
      EXPECT_EQ(ReadPaletteFile(ReadFileForTest(folder / "skin.tfp")), kept);
    }
    // Exit hides the window and New empties the list, so either one is enough to show that the
    // palette was left.
    const bool stayed = window->isVisible() && document().count() == 2;
    EXPECT_EQ(stayed, !c.left);
    EXPECT_TRUE(desktop->errors.empty());
  }
}

}  // namespace
}  // namespace tintfolio
