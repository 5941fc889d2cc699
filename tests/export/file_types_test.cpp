#include "export/file_types.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "tests/support/error_message.h"
#include "tests/support/scoped_message_language.h"

namespace tintfolio {
namespace {

TEST(FileTypesTest, TheSaveDialogsTypesInOrder) {
  struct Case {
    SaveType type;
    const char* extension;
    const char* dialogName;
    bool isExport;
  };
  const Case cases[] = {
      {SaveType::kPalette, ".tfp", "Tintfolioパレット(*.tfp)", false},
      {SaveType::kAco, ".aco", "Photoshopスウォッチ (*.aco)", true},
      {SaveType::kAse, ".ase", "Adobeスウォッチ交換 (*.ase)", true},
      {SaveType::kColors, ".colors", "Painterカラー設定 (*.colors)", true},
      {SaveType::kBmp, ".bmp", "ビットマップイメージ (*.bmp)", true},
      {SaveType::kGpl, ".gpl", "GIMPパレット (*.gpl)", true},
      {SaveType::kKpl, ".kpl", "Kritaパレット (*.kpl)", true},
      {SaveType::kCls, ".cls", "CLIP STUDIOカラーセット (*.cls)", true},
  };
  ASSERT_EQ(SaveFileTypes().size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.extension);
    const FileType& type = SaveFileTypes()[i];
    EXPECT_EQ(type.type, c.type);
    EXPECT_EQ(type.extension, c.extension);
    EXPECT_STREQ(type.dialogName, c.dialogName);
    EXPECT_EQ(type.writer != nullptr, c.isExport);
    EXPECT_EQ(&FileTypeFor(c.type), &type);
    EXPECT_EQ(FileTypeOf(std::string("palette") + c.extension), &type);
  }
}

TEST(FileTypesTest, PathsOfNoTypeHaveNoEntry) {
  for (const char* path : {"p.png", "palette", "p.tfp.", "work.tfp/palette"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(FileTypeOf(path), nullptr);
  }
  EXPECT_THROW(FileTypeFor(SaveType::kNone), std::invalid_argument);
}

TEST(FileTypesTest, SwatchLimitsAreCheckedAgainstTheTypesFields) {
  struct Case {
    SaveType type;
    std::size_t most;
    std::string message;
  };
  const Case cases[] = {
      {SaveType::kAco, 65535,
       "Photoshopスウォッチ (*.aco) に書き出せるスウォッチは 65535 個 (カラーセット 21845 個) "
       "までです。このパレットは 65536 個です。"},
      {SaveType::kAse, 65535,
       "Adobeスウォッチ交換 (*.ase) に書き出せるスウォッチは 65535 個 (カラーセット 21845 個) "
       "までです。このパレットは 65536 個です。"},
      {SaveType::kBmp, 2485511,
       "ビットマップイメージ (*.bmp) に書き出せるスウォッチは 2485511 個 (カラーセット 828503 "
       "個、スウォッチ 2485509 個) までです。このパレットは 2485512 個です。"},
      {SaveType::kKpl, 6442450941,
       "Kritaパレット (*.kpl) に書き出せるスウォッチは 6442450941 個 (カラーセット 2147483647 "
       "個) までです。このパレットは 6442450942 個です。"},
      {SaveType::kCls, 4096,
       "CLIP STUDIOカラーセット (*.cls) に書き出せるスウォッチは 4096 個 (カラーセット 1365 "
       "個、スウォッチ 4095 個) までです。このパレットは 4097 個です。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(FileTypeFor(c.type).maxSwatches, c.most);
    EXPECT_NO_THROW(RequireSwatchLimit(c.most, c.most, c.type));
    EXPECT_EQ(MessageOf<FormatLimitError>([&] { RequireSwatchLimit(c.most + 1, c.most, c.type); }),
              c.message);
  }
}

TEST(FileTypesTest, SwatchLimitsInEnglishNameTheTypeInEnglish) {
  const ScopedMessageLanguage english(MessageLanguage::kEnglish);
  EXPECT_EQ(MessageOf<FormatLimitError>([] { RequireSwatchLimit(65536, 65535, SaveType::kAco); }),
            "Photoshop swatches (*.aco) can hold at most 65535 swatches (21845 color sets). "
            "This palette has 65536.");
}

TEST(FileTypesTest, TypesWithoutCountFieldsTakeAnyNumber) {
  for (const SaveType type : {SaveType::kPalette, SaveType::kColors, SaveType::kGpl}) {
    SCOPED_TRACE(FileTypeFor(type).dialogName);
    EXPECT_EQ(FileTypeFor(type).maxSwatches, kNoSwatchLimit);
  }
}

}  // namespace
}  // namespace tintfolio
