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
#include "import/gpl_reader.h"
#include "import/import_type.h"
#include "tests/import/swatch_printing.h"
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
      ASSERT_NE(type, nullptr);
      EXPECT_EQ(type->extension, c.extension);
    }
  }
}

TEST(ImportTypeTest, EveryTypeHasADialogEntryNamingItsExtension) {
  ASSERT_EQ(ImportTypes().size(), 7u);
  for (const ImportType& type : ImportTypes()) {
    SCOPED_TRACE(type.extension);
    EXPECT_THAT(std::string(type.dialogName),
                testing::EndsWith(" (*" + std::string(type.extension) + ")"));
    EXPECT_NE(type.reader, nullptr);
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
  EXPECT_THAT(DescribeImport(imported, folder / "x.gpl"),
              testing::ElementsAre(path + ": 名前 1 個の、カラーセット名に使えない文字を \"?\" "
                                          "にしました。"));
}

TEST(ImportFileTest, DescribesConvertedAndSkippedColors) {
  const ImportedPalette palette{
      {},
      {{ImportNote::Kind::kConverted, "Lab", 3}, {ImportNote::Kind::kSkipped, "色空間 3", 1}},
      0};
  EXPECT_THAT(DescribeImport(palette, "in.aco"),
              testing::ElementsAre("in.aco: Lab の色 3 個を RGB に変換しました。",
                                   "in.aco: 色空間 3 の色 1 個は RGB "
                                   "にできないため読み込みませんでした。"));
  EXPECT_TRUE(DescribeImport({}, "in.aco").empty());
}

TEST(ImportFileTest, DescribesAndRefusesInEnglish) {
  const ScopedMessageLanguage english(MessageLanguage::kEnglish);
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
  const TempFolder folder;
  WriteFileForTest(folder / "bad.gpl", "GIMP Palette\n1 2\n");
  WriteFileForTest(folder / "bad.aco", Hex("00 03"));
  struct Case {
    const char* name;
    const char* file;
    std::string reason;
  };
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
  WriteFileForTest(folder / "x.png", "");
  EXPECT_EQ(MessageOf<Error>([&] { ImportFile(folder / "x.png", {}); }),
            "ファイル " + (folder / "x.png").string() +
                " を読み込めません: 読み込める種類 (.gpl, .ase, .aco, .colors, .kpl, .hex, .pal) "
                "ではありません。");
  EXPECT_EQ(MessageOf<CannotOpenError>([&] { ImportFile(folder / "none.gpl", {}); }),
            "ファイル " + (folder / "none.gpl").string() + " は開けません。 " +
                JapaneseReason(ENOENT, "そのようなファイルやディレクトリはありません") + " ");
}

// GIMP's own palettes (Debian's gimp-data, which the bootstrap installs): every colour line comes
// back as a swatch with its levels.
TEST(ImportFileTest, ReadsEveryPaletteGimpShips) {
  const std::filesystem::path folder = "/usr/share/gimp/2.0/palettes";
  if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << "no " << folder;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() != ".gpl") continue;
    SCOPED_TRACE(file.path().string());
    const std::string bytes = ReadFileForTest(file.path());
    std::vector<std::array<int, 3>> levels;
    std::vector<std::string> names;
    std::istringstream lines(bytes);
    for (std::string line; std::getline(lines, line);) {
      std::array<int, 3> color{};
      int nameStart = 0;
      if (std::sscanf(line.c_str(), "%d %d %d %n", &color[0], &color[1], &color[2], &nameStart) ==
          3) {
        levels.push_back(color);
        names.push_back(line.substr(static_cast<std::size_t>(nameStart)));
        while (!names.back().empty() &&
               std::isspace(static_cast<unsigned char>(names.back().back()))) {
          names.back().pop_back();
        }
      }
    }
    const SwatchList list = ReadGplFile(bytes, file.path().string());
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
