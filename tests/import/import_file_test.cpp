/*
 * Checks the import from a file on disk to the lines that tell the user what was changed. A type
 * is found from the content where that has a mark, otherwise from the extension; its reader makes
 * swatches, which become colour sets, and DescribeImport words the notes and counts left over. The
 * tests also cover the limit on colours, names shortened by other formats, and refusals. Messages
 * are expected in Japanese unless a ScopedMessageLanguage sets English.
 */
#include "import/import_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "base/errors.h"
#include "export/file_types.h"
#include "export/kpl_writer.h"
#include "import/gpl_reader.h"
#include "import/import_type.h"
#include "import/swatch_list.h"
#include "tests/import/swatch_printing.h"
#include "tests/import/zip_fixture.h"
#include "tests/support/error_message.h"
#include "tests/support/hex.h"
#include "tests/support/scoped_message_language.h"
#include "tests/support/system_reason.h"
#include "tests/support/temp_folder.h"
#include "tests/support/worked_examples.h"

namespace tintfolio {
namespace {

TEST(ImportTypeTest, FindsTheReaderByExtensionInAnyCase) {
  struct Case {
    const char* path;
    const char* extension;  // nullptr: no readable type
  };
  // Only the last extension counts, so i.gpl.txt has no type although it contains .gpl. A name
  // without a dot and one that ends in a dot have none either, and neither does .tfp.
  const Case cases[] = {
      {"a.gpl", ".gpl"},       {"dir.x/A.GPL", ".gpl"}, {"b.ase", ".ase"}, {"c.Aco", ".aco"},
      {"d.colors", ".colors"}, {"e.kpl", ".kpl"},       {"f.hex", ".hex"}, {"g.PAL", ".pal"},
      {"h.tfp", nullptr},      {"i.gpl.txt", nullptr},  {"gpl", nullptr},  {"j.", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const ImportType* type = ImportTypeOf(c.path);
    if (c.extension == nullptr) {
      EXPECT_EQ(type, nullptr);
    } else {
      // Ends the test before the pointer is used below.
      ASSERT_NE(type, nullptr);
      EXPECT_EQ(type->extension, c.extension);
    }
  }
}

TEST(ImportTypeTest, EveryTypeHasADialogEntryNamingItsExtension) {
  // The types are .gpl, .ase, .aco, .colors, .kpl, .hex and .pal. A new type has to change this
  // number, and the refusal message expected further down lists the same seven.
  ASSERT_EQ(ImportTypes().size(), 7u);
  for (const ImportType& type : ImportTypes()) {
    SCOPED_TRACE(type.extension);
    // The file dialog entry must end with its pattern, for example " (*.gpl)".
    EXPECT_THAT(std::string(type.dialogName),
                testing::EndsWith(" (*" + std::string(type.extension) + ")"));
    EXPECT_NE(type.reader, nullptr);
  }
}

TEST(ImportTypeTest, TheContentShowsTheTypeWhereItHasAMark) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* extension;  // nullptr: the content shows none
  };
  // An .aco file is known by its first two bytes, the version 1 or 2. Being a zip is not enough
  // for .kpl, since another zip gives nullptr. Blanks and a byte-order mark before GIMP's first
  // line do not hide it. For .hex and .colors nullptr is the right answer, because it sends the
  // caller to the extension.
  const Case cases[] = {
      {"GIMP's first line", "GIMP Palette\nName: Royal\n", ".gpl"},
      {"GIMP's first line after a byte-order mark and blanks", "\xEF\xBB\xBF  GIMP Palette\r\n",
       ".gpl"},
      {"ASEF", ExampleAseFile(), ".ase"},
      {"a Krita palette as Tintfolio writes it", WriteKplFile({{255, 128, 0, "a:A"}}, "a"), ".kpl"},
      {"JASC-PAL", "JASC-PAL\r\n0100\r\n0\r\n", ".pal"},
      {"the .aco version 1 word", ExampleAcoFile(), ".aco"},
      {"the .aco version 2 word", Hex("00 02 00 00"), ".aco"},
      {"hex colours have no mark", "ff8000\n", nullptr},
      {"Painter colour sets have no mark", ExampleColorsFile(), nullptr},
      {"a zip of something else", ZipArchive({{"mimetype", "application/zip", true}}), nullptr},
      {"empty", "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ImportType* type = ImportTypeOfContent(c.bytes);
    if (c.extension == nullptr) {
      EXPECT_EQ(type, nullptr);
    } else {
      ASSERT_NE(type, nullptr);
      EXPECT_EQ(type->extension, c.extension);
    }
  }
}

// KDE installs GIMP palettes named ".colors"; a file of any name is read by what it holds, and
// by its extension only where the content has no mark.
TEST(ImportFileTest, ReadsByContentBeforeExtension) {
  const TempFolder folder;
  // Here the content has to win: by its extension this file would go to the reader for .colors.
  WriteFileForTest(folder / "Royal.colors", "GIMP Palette\nName: Royal\n65 105 225\troyal\n");
  // No type has the extension .txt, so this file can be read by its content alone, while list.hex
  // below can be read by its extension alone.
  WriteFileForTest(folder / "saved.txt", "JASC-PAL\n0100\n1\n1 2 3\n");
  WriteFileForTest(folder / "list.hex", "ff8000\n");
  struct Case {
    const char* file;
    std::string name;
    TColor surface;
  };
  const Case cases[] = {
      {"Royal.colors", "royal", MakeColor(65, 105, 225)},
      {"saved.txt", "#010203", MakeColor(1, 2, 3)},
      {"list.hex", "#FF8000", MakeColor(255, 128, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The two ways to find the type, from a path alone and from a path with bytes already read,
    // must agree.
    EXPECT_EQ(ImportTypeOfFile(folder / c.file),
              ImportTypeToRead(folder / c.file, ReadFileForTest(folder / c.file)));
    const ImportedPalette imported = ImportFile(folder / c.file, {});
    ASSERT_EQ(imported.sets.size(), 1u);
    // A colour without a name is named by its levels in hex: 1, 2, 3 gives #010203.
    EXPECT_EQ(imported.sets[0].name, c.name);
    EXPECT_EQ(imported.sets[0].surfaceColor, c.surface);
  }
}

TEST(ImportFileTest, ImportFilesRefusesMoreColorsThanOneImportTakesInAll) {
  const TempFolder folder;
  std::string half;
  // With a limit of 100000 this makes 50001 lines per file. One file passes, and the two together
  // have 100002 colours.
  for (std::size_t i = 0; i < kMaxImportColors / 2 + 1; ++i) half += "000000\n";
  WriteFileForTest(folder / "a.hex", half);
  WriteFileForTest(folder / "b.hex", half);
  // Each file alone is within the bound, and refused only together, before any colour is matched.
  const std::vector<std::filesystem::path> both = {folder / "a.hex", folder / "b.hex"};
  // The message names b.hex, the file with which the total goes over the limit.
  EXPECT_EQ(MessageOf<DamagedFileError>([&] { ImportFiles(both, {}); }),
            "ファイル " + (folder / "b.hex").string() +
                " を読み込めません: 色が 100000 個を超えています (一度に読み込めるのは 100000 "
                "個までです)。");
}

TEST(ImportFileTest, AnotherProgramsPaletteIsNoNativeFile) {
  const TempFolder folder;
  WriteFileForTest(folder / "gimp.tfp", "GIMP Palette\n1 2 3\n");
  WriteFileForTest(folder / "native.tfp", "12632256\n");
  // The content decides here too: the extension .tfp does not make a GIMP palette a native file.
  // The message points the user to the import instead.
  EXPECT_EQ(MessageOf<Error>([&] { RequireNoForeignPalette(folder / "gimp.tfp"); }),
            "ファイル \"" + (folder / "gimp.tfp").string() +
                "\" は .gpl のパレットで、Tintfolio パレットではありません。インポートで読み込んで"
                "ください。");
  // Passes by not throwing, since an exception that leaves the test body fails the test.
  RequireNoForeignPalette(folder / "native.tfp");
}

// Formats that hold short names cut a long set name, not its tone ending, so the three tones
// still come back as one colour set, with the name shortened.
TEST(ImportFileTest, LongSetNamesComeBackShortenedAsOneSet) {
  std::string japanese;
  // Each round adds one character as its two bytes in code page 932, so the name has 150
  // characters in 300 bytes.
  for (int i = 0; i < 150; ++i) japanese += "\x94\xA7";
  struct Case {
    const char* name;
    SaveType type;
    std::string setName;
    std::string expected;
  };
  // The .aco names are cut by characters: 125 letters, or 125 Japanese characters in 250 bytes. In
  // .colors the bytes count: 206 letters, or 103 Japanese characters in the same 206 bytes, so no
  // character is cut in half.
  const Case cases[] = {
      {".aco", SaveType::kAco, std::string(300, 'n'), std::string(125, 'n')},
      {".ase", SaveType::kAse, std::string(300, 'n'), std::string(125, 'n')},
      {".colors", SaveType::kColors, std::string(300, 'n'), std::string(206, 'n')},
      {".colors, two-byte characters", SaveType::kColors, japanese, japanese.substr(0, 206)},
      {".aco, two-byte characters", SaveType::kAco, japanese, japanese.substr(0, 250)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SwatchSequence swatches = {{255, 128, 0, c.setName + ":A"},
                                     {128, 64, 0, c.setName + ":B"},
                                     {64, 32, 0, c.setName + ":C"}};
    const FileType& type = FileTypeFor(c.type);
    const std::string bytes = type.writer(swatches, "p");
    // Writes and reads in memory, choosing the reader by the extension that belongs to the writer.
    const SwatchList list =
        ImportTypeOf(std::string("p") + std::string(type.extension))->reader(bytes, "p");
    const ImportedColorSets imported = ColorSetsFromSwatches(list.swatches, {});
    // Had the cut removed the endings :A, :B and :C, three base colours would come back here
    // instead of one set.
    ASSERT_EQ(imported.sets.size(), 1u);
    EXPECT_EQ(imported.sets[0].name, c.expected);
    // The shade comes from the third swatch, which shows that :C was still recognised.
    EXPECT_EQ(imported.sets[0].shadeColor, MakeColor(64, 32, 0));
  }
}

TEST(ImportFileTest, ReadsByExtensionAndDescribesWhatChanged) {
  const TempFolder folder;
  WriteFileForTest(folder / "x.gpl", "GIMP Palette\n255 0 0\tcaf\xC3\xA9\n0 0 255\tblue\n");
  const ImportedPalette imported = ImportFile(folder / "x.gpl", {});
  ASSERT_EQ(imported.sets.size(), 2u);
  EXPECT_EQ(imported.sets[0].name, "caf?");
  EXPECT_EQ(imported.sets[1].surfaceColor, MakeColor(0, 0, 255));
  EXPECT_EQ(imported.renamedCount, 1);
  const std::string path = (folder / "x.gpl").string();
  // One line only: colours that were RGB from the start and the name "blue" give nothing to
  // report.
  EXPECT_THAT(DescribeImport(imported, folder / "x.gpl"),
              testing::ElementsAre(path + ": 名前 1 個の、カラーセット名に使えない文字を \"?\" "
                                          "にしました。"));
}

// A comma would end the name in the colour-set line; the full-width one that takes its place is
// told, as names with "?" are.
TEST(ImportFileTest, TellsHowManyNamesHadTheirCommasMadeFullWidth) {
  const TempFolder folder;
  WriteFileForTest(folder / "web.gpl",
                   "GIMP Palette\n255 0 0\tred, warm\n0 0 255\tblue\n"
                   "0 255 0\tgreen, a, b\n");
  // Imported once and described twice below, so the language is taken when the lines are made and
  // not when the file is read.
  const ImportedPalette imported = ImportFile(folder / "web.gpl", {});
  ASSERT_EQ(imported.sets.size(), 3u);
  // Only the comma is replaced, by the bytes 81 43; the blank after it stays.
  EXPECT_EQ(imported.sets[0].name, "red\x81\x43 warm");
  const std::string path = (folder / "web.gpl").string();
  struct Case {
    MessageLanguage language;
    std::string line;
  };
  // The number counts names, not commas: "green, a, b" has two commas, but together with "red,
  // warm" it makes 2 names.
  const Case cases[] = {
      {MessageLanguage::kJapanese, "名前 2 個のカンマ \",\" を全角の \"，\" にしました。"},
      {MessageLanguage::kEnglish, "replaced the commas in 2 names with the full-width \"，\"."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Lives for one pass of the loop, so the language does not carry over to the next case or to
    // later tests.
    const ScopedMessageLanguage language(c.language);
    EXPECT_THAT(DescribeImport(imported, folder / "web.gpl"),
                testing::ElementsAre(path + ": " + c.line));
  }
}

TEST(ImportFileTest, DescribesConvertedAndSkippedColors) {
  // Built by hand, so the wording is checked without a file of any format. The text of each note
  // is put into the sentence as it stands.
  const ImportedPalette palette{
      {},
      {{ImportNote::Kind::kConverted, "Lab", 3}, {ImportNote::Kind::kSkipped, "色空間 3", 1}},
      0};
  EXPECT_THAT(DescribeImport(palette, "in.aco"),
              testing::ElementsAre("in.aco: Lab の色 3 個を RGB に変換しました。",
                                   "in.aco: 色空間 3 の色 1 個は RGB "
                                   "にできないため読み込みませんでした。"));
  // With nothing changed there are no lines at all, not a line that says so.
  EXPECT_TRUE(DescribeImport({}, "in.aco").empty());
  // The last two numbers are the renamed and the shortened names. The zero gives no line.
  const ImportedPalette cut{{}, {{ImportNote::Kind::kLeftOutLines, "最後の色のあと", 1}}, 0, 2};
  EXPECT_THAT(DescribeImport(cut, "in.pal"),
              testing::ElementsAre("in.pal: 最後の色のあとの 1 行は読み込みませんでした。",
                                   "in.pal: 名前 2 個を 1024 文字に縮めました。"));
}

TEST(ImportFileTest, DescribesAndRefusesInEnglish) {
  const ScopedMessageLanguage english(MessageLanguage::kEnglish);
  // The counts 1 and 2 check singular and plural, "1 color" against "2 colors". The lines come in
  // the order of the notes, then the one for replaced characters.
  const ImportedPalette palette{
      {},
      {{ImportNote::Kind::kConverted, "Lab", 1}, {ImportNote::Kind::kSkipped, "color space 3", 2}},
      3};
  EXPECT_THAT(DescribeImport(palette, "in.aco"),
              testing::ElementsAre("in.aco: converted 1 color in Lab to RGB.",
                                   "in.aco: left out 2 colors in color space 3, which cannot be "
                                   "made RGB.",
                                   "in.aco: replaced the characters that color-set names cannot "
                                   "hold with \"?\" in 3 names."));
  const ImportedPalette cut{
      {}, {{ImportNote::Kind::kLeftOutLines, "after the last color", 2}}, 0, 1};
  EXPECT_THAT(DescribeImport(cut, "in.pal"),
              testing::ElementsAre("in.pal: left out 2 lines after the last color.",
                                   "in.pal: shortened 1 name to 1024 characters."));
  const TempFolder folder;
  WriteFileForTest(folder / "bad.gpl", "GIMP Palette\n1 2\n");
  // Version 3 is not a mark of .aco content, so the extension picks the reader, which then refuses
  // the version at offset 0.
  WriteFileForTest(folder / "bad.aco", Hex("00 03"));
  struct Case {
    const char* name;
    const char* file;
    std::string reason;
  };
  // Text formats give a line and binary formats a byte offset. The empty quotes in the first case
  // stand for the missing third level.
  const Case cases[] = {
      {"a line of a text format", "bad.gpl",
       " (line 2): a color value is not an integer from 0 to 255: ''."},
      {"a place in a binary format", "bad.aco",
       " (byte offset 0): not Photoshop swatches (version 3 is neither 1 nor 2)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MessageOf<DamagedFileError>([&] { ImportFile(folder / c.file, {}); }),
              "Cannot read the file " + (folder / c.file).string() + c.reason);
  }
}

TEST(ImportFileTest, RefusesWhatItCannotRead) {
  const TempFolder folder;
  // The file exists but is empty, so neither its content nor its extension names a type, and the
  // refusal is about the kind of file and not about opening it.
  WriteFileForTest(folder / "x.png", "");
  EXPECT_EQ(MessageOf<Error>([&] { ImportFile(folder / "x.png", {}); }),
            "ファイル " + (folder / "x.png").string() +
                " を読み込めません: 中身も拡張子も読み込める種類 (.gpl, .ase, .aco, .colors, .kpl, "
                ".hex, .pal) のものではありません。");
  // A missing file gives a CannotOpenError with the reason from the system, even though its
  // extension is one that can be read.
  EXPECT_EQ(MessageOf<CannotOpenError>([&] { ImportFile(folder / "none.gpl", {}); }),
            "ファイル " + (folder / "none.gpl").string() + " は開けません。 " +
                JapaneseReason(ENOENT, "そのようなファイルやディレクトリはありません") + " ");
}

// GIMP's own palettes (Debian's gimp-data, which the bootstrap installs): every colour line comes
// back as a swatch with its levels.
TEST(ImportFileTest, ReadsEveryPaletteGimpShips) {
  const std::filesystem::path folder = "/usr/share/gimp/2.0/palettes";
  // Where the palettes are not installed, the test is skipped and does not fail.
  if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << "no " << folder;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() != ".gpl") continue;
    SCOPED_TRACE(file.path().string());
    const std::string bytes = ReadFileForTest(file.path());
    // The expected levels and names come from a second, simpler parse of the same bytes, so they
    // do not depend on the reader under test.
    std::vector<std::array<int, 3>> levels;
    std::vector<std::string> names;
    std::istringstream lines(bytes);
    for (std::string line; std::getline(lines, line);) {
      std::array<int, 3> color{};
      int nameStart = 0;
      // The %n conversion is not counted in the result, so 3 means that three numbers were read;
      // header and comment lines give fewer. The blank before %n skips spaces and tabs, which
      // leaves nameStart at the first character of the name.
      if (std::sscanf(line.c_str(), "%d %d %d %n", &color[0], &color[1], &color[2], &nameStart) ==
          3) {
        levels.push_back(color);
        names.push_back(line.substr(static_cast<std::size_t>(nameStart)));
        // Also removes the CR of a CR LF line end. The cast is needed because std::isspace is
        // undefined for negative char values, which bytes of UTF-8 names can be.
        while (!names.back().empty() &&
               std::isspace(static_cast<unsigned char>(names.back().back()))) {
          names.back().pop_back();
        }
      }
    }
    const SwatchList list = ReadGplFile(bytes, file.path().string());
    // Stops at a differing count before the loop indexes both lists. A colour line that the reader
    // dropped or added shows up here.
    ASSERT_EQ(list.swatches.size(), levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i) {
      EXPECT_EQ((std::array<int, 3>{list.swatches[i].r, list.swatches[i].g, list.swatches[i].b}),
                levels[i]);
      EXPECT_EQ(list.swatches[i].name, names[i]);
    }
  }
}

}  // namespace
}  // namespace tintfolio
