#include "export/save_as_type.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>

#include "base/errors.h"
#include "tests/support/error_message.h"
#include "tests/support/hex.h"
#include "tests/support/system_reason.h"
#include "tests/support/temp_folder.h"
#include "tests/support/worked_examples.h"
#include "tests/support/zip_listing.h"

namespace tintfolio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(SaveAsTypeTest, TheLastExtensionInAnyCaseChoosesTheType) {
  struct Case {
    const char* path;
    SaveType type;
  };
  const Case cases[] = {
      {"palette.tfp", SaveType::kPalette},
      {"x.TFP", SaveType::kPalette},
      {"PALETTE.ACO", SaveType::kAco},
      {"palette.Aco", SaveType::kAco},
      {"/home/u/palette.aco", SaveType::kAco},
      {"archive.tar.ase", SaveType::kAse},
      {"p.colors", SaveType::kColors},
      {"p.COLORS", SaveType::kColors},
      {"p.bmp", SaveType::kBmp},
      {"p.gpl", SaveType::kGpl},
      {"p.KPL", SaveType::kKpl},
      {"p.cls", SaveType::kCls},
      {"P.GPL", SaveType::kGpl},
      {"p.png", SaveType::kNone},
      {"palette", SaveType::kNone},
      {".aco.", SaveType::kNone},
      {"p.acox", SaveType::kNone},
      {"/home/u/work.old/palette", SaveType::kNone},
      {"C:\\work.old\\palette", SaveType::kNone},
      {"C:palette", SaveType::kNone},
      {"p.aco:stream", SaveType::kNone},
      {"dir.bmp/", SaveType::kNone},
      {"\x95\x5C.aco", SaveType::kAco},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(SaveTypeOf(c.path), c.type);
  }
}

TEST(SaveAsTypeTest, WritesTheWorkedExampleInEveryType) {
  const TempFolder folder;
  PaletteFile palette;
  palette.lines = {kExampleLine};
  struct Case {
    const char* name;
    std::string expected;
  };
  const Case cases[] = {
      {"p.aco", ToHex(ExampleAcoFile())},          {"p.ASE", ToHex(ExampleAseFile())},
      {"p.colors", ToHex(ExampleColorsFile())},    {"p.bmp", ToHex(ExampleBitmap())},
      {"p.tfp", ToHex(WritePaletteFile(palette))}, {"p.gpl", ToHex(ExampleGplFile("p"))},
      {"p.kpl", ExampleKplListing("p")},           {"p.cls", ToHex(ExampleClsFile("p"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveAsType(folder / c.name, palette);
    EXPECT_EQ(ExportForComparison(folder / c.name), c.expected);
  }
  EXPECT_THAT(folder.Names(), ElementsAre("p.ASE", "p.aco", "p.bmp", "p.cls", "p.colors", "p.gpl",
                                          "p.kpl", "p.tfp"));
}

TEST(SaveAsTypeTest, TheNativeFileKeepsLinesThatAreNoColorSets) {
  const TempFolder folder;
  PaletteFile palette;
  palette.lines = {"not a color set"};
  SaveAsType(folder / "p.tfp", palette);
  EXPECT_EQ(OpenPaletteFile(folder / "p.tfp"), palette);
}

TEST(SaveAsTypeTest, AnUnknownTypeWritesNothing) {
  const TempFolder folder;
  PaletteFile palette;
  palette.lines = {kExampleLine};
  SaveAsType(folder / "p.png", palette);
  EXPECT_THAT(folder.Names(), IsEmpty());
}

TEST(SaveAsTypeTest, AFailedSaveLeavesTheOldFileAndNothingElse) {
  PaletteFile badLine;
  badLine.lines = {kExampleLine, "0xZZ"};
  PaletteFile tooMany;
  tooMany.lines = std::vector<std::string>(21846, kExampleLine);
  PaletteFile controlCharacter;
  controlCharacter.lines = {kExampleLine.substr(0, kExampleLine.size() - 1) + "a\x1b"};
  struct Case {
    const char* name;
    const char* file;
    const PaletteFile* palette;
    std::string message;
  };
  const Case cases[] = {
      {"bad line to .aco", "p.aco", &badLine,
       "パレットリストの 2 行目の 1 番目の項目: '0xZZ' は整数ではありません"},
      {"bad line to .bmp", "p.bmp", &badLine,
       "パレットリストの 2 行目の 1 番目の項目: '0xZZ' は整数ではありません"},
      {"bad line to an unknown type", "p.png", &badLine,
       "パレットリストの 2 行目の 1 番目の項目: '0xZZ' は整数ではありません"},
      {"too many to .aco", "p.aco", &tooMany,
       "Photoshopスウォッチ (*.aco) に書き出せるスウォッチは 65535 個 (カラーセット 21845 個) "
       "までです。このパレットは 65538 個です。"},
      {"a control character to .kpl", "p.kpl", &controlCharacter,
       "Kritaパレット (*.kpl) には制御文字を含む名前を書き出せません: \"a\\x1b:A\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TempFolder folder;
    WriteFileForTest(folder / c.file, "old");
    EXPECT_EQ(MessageOf<Error>([&] { SaveAsType(folder / c.file, *c.palette); }), c.message);
    EXPECT_THAT(folder.Names(), ElementsAre(c.file));
    EXPECT_EQ(ReadFileForTest(folder / c.file), "old");
  }
}

TEST(SaveAsTypeTest, AFileThatCannotBeCreatedIsNamedInFull) {
  const TempFolder folder;
  PaletteFile palette;
  palette.lines = {kExampleLine};
  for (const char* name :
       {"p.tfp", "p.aco", "p.ase", "p.colors", "p.bmp", "p.gpl", "p.kpl", "p.cls"}) {
    SCOPED_TRACE(name);
    const std::filesystem::path path = folder / "missing" / name;
    EXPECT_EQ(MessageOf<CannotCreateError>([&] { SaveAsType(path, palette); }),
              "ファイル \"" + path.string() + "\" を作成できません。" +
                  JapaneseReason(ENOENT, "そのようなファイルやディレクトリはありません"));
  }
  EXPECT_THAT(folder.Names(), IsEmpty());
}

}  // namespace
}  // namespace tintfolio
