/*
 * Drives the import of palettes from other programs through the editor window, by menu action and
 * by drop. A test queues the dialog answers on the scripted desktop, triggers the action or sends
 * the drop events, then compares the list lines, the undo stack and the recorded messages.
 * Expected lines come from calling ImportFile directly with the editor's shading, so they follow
 * the importer and are not spelled out here. Queued answers, cleared records and the cancel rule
 * have to be in place before the trigger.
 */
#include "editor/commands/palette_import.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUndoStack>
#include <QUrl>
#include <functional>
#include <string>
#include <vector>

#include "import/import_file.h"
#include "import/import_type.h"
#include "palette/palette_file.h"
#include "tests/editor/window/palette_fixture.h"
#include "tests/support/worked_examples.h"

namespace tintfolio {
namespace {

// A palette of two base colours, the way other programs ship them.
const char* const kBaseColorsGpl =
    "GIMP Palette\nName: base\n#\n200  40  40\tbrick\n 30 120 200\tsky\n";

class PaletteImportTest : public PaletteTest {
 protected:
  // The base classes are constructed first, so the folder and the editor can already be used here.
  // Both sample files exist for each test: example.gpl gives one colour set, base.gpl two.
  PaletteImportTest() {
    WriteFileForTest(folder / "example.gpl", ExampleGplFile("example"));
    WriteFileForTest(folder / "base.gpl", kBaseColorsGpl);
    // Shading that differs from the start-up values, so that a test sees which one was used.
    ToneParams params = editor().params();
    params.shadowYRatio = 0.5f;
    params.shadowHueOffset = -20;
    params.shadeSatOffset = 0.1f;
    editor().SetParams(params);
  }

  // The lines that importing `name` with the editor's shading gives, read without the window.
  std::vector<std::string> ImportedLines(const std::string& name) {
    std::vector<std::string> lines;
    // The loop binds to a data member of the returned result, which keeps the whole temporary
    // alive. The shading is read at the time of the call, so it must still be what the window used
    // for its import.
    for (const ColorSet& set : ImportFile(folder / name, editor().params()).sets) {
      lines.push_back(FormatColorSet(set));
    }
    return lines;
  }

  void AnswerImport(const std::vector<std::string>& names) {
    QStringList paths;
    for (const std::string& name : names) paths << PathText(folder / name);
    // All paths go in as one answer, since a single dialog returns several files.
    desktop->openManyAnswers.push_back(paths);
  }

  // The caller owns the returned data; the drag events just point to it, so it has to outlive
  // them.
  static QMimeData* DroppedFiles(const QList<QUrl>& urls) {
    auto* data = new QMimeData;
    data->setUrls(urls);
    return data;
  }

  QUrl FileUrl(const std::string& name) { return QUrl::fromLocalFile(PathText(folder / name)); }

  // Drops the files on the window as a file manager does and lets the window take them.
  bool Drop(const QList<QUrl>& urls) {
    const std::unique_ptr<QMimeData> data(DroppedFiles(urls));
    const QPoint at(100, 100);
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    // The event starts out ignored, so an accepted state afterwards must come from the window.
    enter.ignore();
    QCoreApplication::sendEvent(window.get(), &enter);
    // As in a real drag, a refused enter is followed by no drop. The result therefore tells
    // whether the window accepted the drag, not whether anything was opened or imported.
    if (!enter.isAccepted()) return false;
    QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &drop);
    ProcessEvents();
    return true;
  }

  QUndoStack& History() { return window->history().stack(); }
};

TEST_F(PaletteImportTest, ImportAppendsTheColorSetsOfEveryFileAsOneStep) {
  SetItems({Line("a", 10)});
  // Sets the saved state that the undo below has to come back to.
  MarkUnmodified();
  AnswerImport({"example.gpl", "base.gpl"});

  Trigger("importAction");

  std::vector<std::string> expected = {Line("a", 10)};
  for (const std::string& line : ImportedLines("example.gpl")) expected.push_back(line);
  for (const std::string& line : ImportedLines("base.gpl")) expected.push_back(line);
  // One line was there, example.gpl adds one and base.gpl two: 1 + 1 + 2 = 4. This also guards
  // against an importer that returns nothing, which would make the comparison below pass too
  // easily.
  ASSERT_EQ(expected.size(), 4u);
  EXPECT_EQ(Items(), expected);
  EXPECT_TRUE(desktop->errors.empty());
  EXPECT_TRUE(desktop->notes.empty());
  EXPECT_TRUE(document().modified());
  // Row 0 is the old line, so row 1 is the first imported one.
  EXPECT_EQ(PaletteList()->selectedRow(), 1);

  // A single undo has to take back the three lines from both files and return to the saved state.
  Trigger("undoAction");
  EXPECT_EQ(Items(), std::vector<std::string>{Line("a", 10)});
  EXPECT_FALSE(document().modified());

  Trigger("redoAction");
  EXPECT_EQ(Items(), expected);
  EXPECT_TRUE(document().modified());
}

// A long import shows its progress; Cancel there, in whichever file, leaves the palette as it
// was and says nothing.
TEST_F(PaletteImportTest, CancelInTheProgressLeavesThePaletteAsItWas) {
  using Step = ScriptedDesktop::ProgressStep;
  struct Case {
    const char* name;
    std::function<bool(const Step&)> cancelWhen;
  };
  // The first file holds one colour set, the second two.
  const Case cases[] = {
      {"at the first step", [](const Step&) { return true; }},
      {"when the last file is done",
       [](const Step& step) { return step.total == 2 && step.done == 2; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetItems({Line("a", 10)});
    // Cleared after SetItems, so that the count of 0 below speaks for the import alone.
    History().clear();
    // Steps left from the previous case would otherwise satisfy the check that progress was shown.
    desktop->progressSteps.clear();
    desktop->cancelWhen = c.cancelWhen;
    AnswerImport({"example.gpl", "base.gpl"});

    Trigger("importAction");

    ASSERT_FALSE(desktop->progressSteps.empty());
    // In the second case the last recorded step has to be 2 of 2, so the cancel comes when
    // everything is read and must still add no line.
    EXPECT_TRUE(c.cancelWhen(desktop->progressSteps.back())) << "no step after the cancel";
    EXPECT_EQ(Items(), std::vector<std::string>{Line("a", 10)});
    EXPECT_EQ(History().count(), 0);
    EXPECT_TRUE(desktop->errors.empty());
    EXPECT_TRUE(desktop->notes.empty());
  }
}

TEST_F(PaletteImportTest, AnImportIsToldItsProgressUntilEachFileIsDone) {
  AnswerImport({"example.gpl", "base.gpl"});
  Trigger("importAction");
  // Two files give one label, so the progress is announced once for the whole import.
  EXPECT_EQ(desktop->progressLabels,
            std::vector<QString>{QString::fromUtf8("パレットを読み込んでいます...")});
  ASSERT_FALSE(desktop->progressSteps.empty());
  const ScriptedDesktop::ProgressStep last = desktop->progressSteps.back();
  EXPECT_EQ(last.done, 2u);
  EXPECT_EQ(last.total, 2u);
  EXPECT_EQ(Items().size(), 3u);
}

// Base colours take the shadow and shade numbers the editor shows, not the start-up ones; the
// colour sets of an export come back as they were written.
TEST_F(PaletteImportTest, BaseColorsTakeTheEditorsShading) {
  AnswerImport({"base.gpl"});

  Trigger("importAction");

  // Empty parameters stand for the start-up shading and give the values to compare against.
  const std::vector<ColorSet> withStartValues = ImportFile(folder / "base.gpl", {}).sets;
  ASSERT_EQ(Items().size(), 2u);
  for (std::size_t i = 0; i < Items().size(); ++i) {
    const ColorSet imported = ParseColorSet(Items()[i]);
    // 0.5 and -20 are exact in binary floating point, so they can be compared for equality even
    // after the trip through the text line.
    EXPECT_EQ(imported.params.shadowYRatio, 0.5f);
    EXPECT_EQ(imported.params.shadowHueOffset, -20.0f);
    // The surface colour comes from the file whatever the shading, while the shadow colour is
    // derived with it and so has to differ.
    EXPECT_EQ(imported.surfaceColor, withStartValues[i].surfaceColor);
    EXPECT_NE(imported.shadowColor, withStartValues[i].shadowColor);
  }
  EXPECT_EQ(ParseColorSet(Items()[0]).surfaceColor, MakeColor(200, 40, 40));
  EXPECT_EQ(ParseColorSet(Items()[1]).name, "sky");
}

TEST_F(PaletteImportTest, TheDialogOffersEveryReadableTypeFromTheLastFolder) {
  AnswerImport({"base.gpl"});
  Trigger("importAction");
  // The second dialog has no answer queued; it is opened to see which folder it starts in.
  Trigger("importAction");

  ASSERT_EQ(desktop->openDialogs.size(), 2u);
  EXPECT_EQ(desktop->openDialogs[0].title, QString::fromUtf8("インポート"));
  QStringList patterns;
  QStringList types;
  for (const ImportType& type : ImportTypes()) {
    // An extension ".gpl" would become "*.gpl". The patterns are joined with spaces into the first
    // entry, and the single types follow in the order of ImportTypes.
    patterns << QString::fromUtf8("*") + QString::fromUtf8(type.extension);
    types << QString::fromUtf8(type.dialogName);
  }
  types.prepend(QString::fromUtf8("読み込めるすべてのパレット (%1)").arg(patterns.join(u' ')));
  EXPECT_EQ(desktop->openDialogs[0].fileTypes, types);
  EXPECT_EQ(desktop->openDialogs[1].start, PathText(folder.path()));
}

// One damaged file leaves the palette as it was, also when the files before it were good.
TEST_F(PaletteImportTest, ADamagedFileImportsNothing) {
  struct Case {
    const char* name;
    // A std::string and not a C string, because the bytes of short.ase contain a zero. Its length
    // of 6 is given explicitly, as the text would otherwise end after "ASEF".
    std::string bytes;
  };
  const Case cases[] = {
      {"letters.gpl", "GIMP Palette\n1 2 x\tbad\n"},
      {"short.ase", std::string("ASEF\0\1", 6)},
      {"notzip.kpl", "PK but not a zip"},
  };
  SetItems({Line("a", 10)});
  MarkUnmodified();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileForTest(folder / c.name, c.bytes);
    desktop->errors.clear();
    // The good file comes first, so its two colour sets are already read when the damaged one
    // fails.
    AnswerImport({"base.gpl", c.name});

    Trigger("importAction");

    ASSERT_EQ(desktop->errors.size(), 1u);
    EXPECT_TRUE(desktop->errors[0].contains(PathText(folder / c.name)))
        << desktop->errors[0].toStdString();
    EXPECT_EQ(Items(), std::vector<std::string>{Line("a", 10)});
    EXPECT_FALSE(document().modified());
    // This also relies on SetItems adding no step to the undo stack.
    EXPECT_EQ(History().count(), 0);
  }
}

// The two Hangul characters belong to one name, and the note counts names, hence 1. The note is
// searched for as a part of the message, so other text may surround it.
TEST_F(PaletteImportTest, WhatChangedOnTheWayIsTold) {
  struct Case {
    const char* name;
    const char* bytes;
    const char* note;
  };
  const Case cases[] = {
      {"hangul.gpl", "GIMP Palette\n1 2 3\t한글\n",
       "名前 1 個の、カラーセット名に使えない文字を \"?\" にしました。"},
      {"empty.hex", "", "読み込んだファイルに色がありませんでした。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileForTest(folder / c.name, c.bytes);
    desktop->notes.clear();
    AnswerImport({c.name});

    Trigger("importAction");

    EXPECT_TRUE(desktop->errors.empty());
    ASSERT_EQ(desktop->notes.size(), 1u);
    EXPECT_TRUE(desktop->notes[0].contains(QString::fromUtf8(c.note)))
        << desktop->notes[0].toStdString();
  }
  // The renamed colour set makes one step; the empty file adds none, so no undo step without
  // effect appears.
  EXPECT_EQ(History().count(), 1);
}

TEST_F(PaletteImportTest, ADropIsOpenedImportedOrRefusedByItsFiles) {
  WriteFileForTest(folder / "palette.tfp", ExamplePaletteFile());
  WriteFileForTest(folder / "notes.txt", "text");
  WriteFileForTest(folder / "Royal.colors", "GIMP Palette\nName: Royal\n65 105 225\troyal\n");
  WriteFileForTest(folder / "gimp.tfp", "GIMP Palette\n1 2 3\n");
  WriteFileForTest(folder / "saved.txt", "JASC-PAL\n0100\n0\n");
  struct Case {
    const char* what;
    QList<QUrl> urls;
    FileDrop expected;
  };
  // A native palette is opened when it comes alone. Several files are imported if each one is a
  // readable palette of another program, and one that does not fit refuses the whole drop. Content
  // decides over the name: gimp.tfp is imported in spite of its native extension.
  const Case cases[] = {
      {"one native palette", {FileUrl("palette.tfp")}, FileDrop::kOpen},
      {"palettes told by their content, whatever their names",
       {FileUrl("Royal.colors"), FileUrl("saved.txt")},
       FileDrop::kImport},
      {"another program's palette named as a native one", {FileUrl("gimp.tfp")}, FileDrop::kImport},
      {"palettes of other programs",
       {FileUrl("base.gpl"), FileUrl("example.gpl")},
       FileDrop::kImport},
      {"a native palette among others",
       {FileUrl("palette.tfp"), FileUrl("base.gpl")},
       FileDrop::kRefuse},
      {"two native palettes", {FileUrl("palette.tfp"), FileUrl("palette.tfp")}, FileDrop::kRefuse},
      {"a type that cannot be read",
       {FileUrl("base.gpl"), FileUrl("notes.txt")},
       FileDrop::kRefuse},
      {"a file that is not there", {FileUrl("gone.gpl")}, FileDrop::kRefuse},
      {"a folder", {QUrl::fromLocalFile(PathText(folder.path()))}, FileDrop::kRefuse},
      {"a web address", {QUrl("https://example.org/base.gpl")}, FileDrop::kRefuse},
      {"nothing", {}, FileDrop::kRefuse},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FileDropOf(c.urls), c.expected);
  }
}

TEST_F(PaletteImportTest, DroppedPalettesAreImportedAsOneStep) {
  SetItems({Line("a", 10)});

  // The files are given in the reverse order of the menu test, and the lines have to follow the
  // order of the drop.
  ASSERT_TRUE(Drop({FileUrl("base.gpl"), FileUrl("example.gpl")}));

  std::vector<std::string> expected = {Line("a", 10)};
  for (const std::string& line : ImportedLines("base.gpl")) expected.push_back(line);
  for (const std::string& line : ImportedLines("example.gpl")) expected.push_back(line);
  EXPECT_EQ(Items(), expected);
  EXPECT_EQ(History().count(), 1);
  // The web address makes the window refuse the enter event, so no drop is sent although base.gpl
  // alone would be fine.
  EXPECT_FALSE(Drop({FileUrl("base.gpl"), QUrl("https://example.org/base.gpl")}));
}

// A dropped native palette replaces the palette as Open does: a modified one asks first.
TEST_F(PaletteImportTest, ADroppedNativePaletteOpensAfterTheQuestion) {
  WriteFileForTest(folder / "palette.tfp", ExamplePaletteFile());
  SetItems({Line("a", 10)});
  MarkModified();

  desktop->questionAnswers.push_back(Desktop::Answer::kCancel);
  // Drop returns true even though the question is cancelled, because the window accepted the drag
  // before it asked.
  ASSERT_TRUE(Drop({FileUrl("palette.tfp")}));
  EXPECT_EQ(Items(), std::vector<std::string>{Line("a", 10)});

  // The cancelled drop left the palette modified, so the question comes again. The answer No lets
  // the open go on, and the old line is replaced.
  desktop->questionAnswers.push_back(Desktop::Answer::kNo);
  ASSERT_TRUE(Drop({FileUrl("palette.tfp")}));
  EXPECT_EQ(desktop->questions.size(), 2u);
  EXPECT_EQ(document().fileName(), PathText(folder / "palette.tfp"));
  EXPECT_EQ(Items(), ReadPaletteFile(ExamplePaletteFile()).lines);
  // The opened palette counts as saved, although the one it replaced was modified.
  EXPECT_FALSE(document().modified());
}

}  // namespace
}  // namespace tintfolio
