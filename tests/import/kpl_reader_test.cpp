#include "import/kpl_reader.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "tests/import/swatch_printing.h"
#include "tests/import/zip_fixture.h"
#include "tests/support/error_message.h"

namespace tintfolio {
namespace {

using Swatches = std::vector<ImportedSwatch>;
using Notes = std::vector<ImportNote>;

// What Krita's palette writer puts in a .kpl: the mimetype first and uncompressed, then the
// colour set as its DOM serialises it (one blank of indent a level, attributes in no fixed
// order, entries of a group column by column, rows counted per group), then the profile list,
// empty when every colour uses a built-in profile.
std::string KritaPalette(const std::string& colorSet) {
  return ZipArchive({{"mimetype", "krita/x-colorset", true},
                     {"colorset.xml", colorSet},
                     {"profiles.xml", "<Profiles/>\n"}});
}

const std::string kKritaColorSet =
    R"(<ColorSet version="1.0" readonly="false" comment="" columns="2" rows="2" name="Skin">
 <ColorSetEntry spot="false" bitdepth="U8" name="light" id="">
  <RGB space="sRGB-elle-V2-srgbtrc.icc" g="0.8" r="1" b="0.6"/>
  <Position column="0" row="0"/>
 </ColorSetEntry>
 <ColorSetEntry name="shadow" spot="false" bitdepth="U8" id="">
  <RGB r="0.501960784313725" g="0.250980392156863" b="0" space="sRGB-elle-V2-srgbtrc.icc"/>
  <Position row="1" column="0"/>
 </ColorSetEntry>
 <ColorSetEntry bitdepth="U8" name="mid" id="" spot="false">
  <RGB space="sRGB-elle-V2-srgbtrc.icc" r="0.8" g="0.6" b="0.4"/>
  <Position column="1" row="0"/>
 </ColorSetEntry>
 <Group name="Hair" rows="1">
  <ColorSetEntry bitdepth="U8" name="&#x9ed2;" id="" spot="false">
   <RGB space="sRGB-elle-V2-srgbtrc.icc" r="0.1" g="0.1" b="0.1"/>
   <Position column="0" row="0"/>
  </ColorSetEntry>
  <ColorSetEntry bitdepth="U16" name="grey" id="" spot="false">
   <Gray space="Gray-D50-elle-V2-srgbtrc.icc" g="0.5"/>
   <Position column="1" row="0"/>
  </ColorSetEntry>
 </Group>
 <ColorSetEntry bitdepth="U8" name="after the group" id="" spot="false">
  <RGB space="sRGB-elle-V2-srgbtrc.icc" r="0" g="0" b="1"/>
  <Position column="1" row="1"/>
 </ColorSetEntry>
</ColorSet>
)";

TEST(KplReaderTest, ReadsWhatKritaWrites) {
  const SwatchList list = ReadKplFile(KritaPalette(kKritaColorSet), "skin.kpl");
  EXPECT_EQ(list.swatches, (Swatches{{"light", 255, 204, 153},
                                     {"mid", 204, 153, 102},
                                     {"shadow", 128, 64, 0},
                                     {"after the group", 0, 0, 255},
                                     {"\xE9\xBB\x92", 26, 26, 26},
                                     {"grey", 128, 128, 128}}));
  EXPECT_TRUE(list.notes.empty());
}

TEST(KplReaderTest, ConvertsOtherModelsAndLeavesOutUnknownOnes) {
  const std::string colorSet = R"(<?xml version="1.0" encoding="UTF-8"?>
<Colorset name="models" columns="8">
 <ColorSetEntry name="lab white"><Lab space="Lab identity built-in" L="100" a="0" b="0"/></ColorSetEntry>
 <ColorSetEntry name="cmyk red"><CMYK space="x" c="0" m="1" y="1" k="0"/></ColorSetEntry>
 <ColorSetEntry name="xyz white"><XYZ space="x" x="0.9642" y="1" z="0.8252"/></ColorSetEntry>
 <ColorSetEntry name="odd"><YCbCr space="x" Y="0.5" Cb="0.5" Cr="0.5"/></ColorSetEntry>
 <ColorSetEntry name="srgb"><sRGB r="0" g="1" b="0"/></ColorSetEntry>
</Colorset>
)";
  const SwatchList list = ReadKplFile(KritaPalette(colorSet), "models.kpl");
  EXPECT_EQ(list.swatches, (Swatches{{"lab white", 255, 255, 255},
                                     {"cmyk red", 255, 0, 0},
                                     {"xyz white", 255, 255, 255},
                                     {"srgb", 0, 255, 0}}));
  EXPECT_EQ(list.notes, (Notes{{ImportNote::Kind::kConverted, "Lab", 1},
                               {ImportNote::Kind::kConverted, "CMYK", 1},
                               {ImportNote::Kind::kConverted, "XYZ", 1},
                               {ImportNote::Kind::kSkipped, "色モデル 'YCbCr'", 1}}));
}

TEST(KplReaderTest, ArchivesThatAreNoPaletteGiveOneMessage) {
  auto withColorSet = [](const std::string& xml) { return KritaPalette(xml); };
  struct Case {
    const char* name;
    std::string bytes;
    std::string message;
  };
  const Case cases[] = {
      {"a zip without colorset.xml",
       ZipArchive({{"mimetype", "application/zip", true}, {"readme.txt", "hello"}}),
       "ファイル in.kpl を読み込めません: ZIP アーカイブに colorset.xml がありません。"},
      {"no zip at all", "GIMP Palette\n1 2 3\n",
       "ファイル in.kpl を読み込めません: ZIP アーカイブとして読めません (Not a zip archive)。"},
      {"a truncated zip", KritaPalette(kKritaColorSet).substr(0, 200),
       "ファイル in.kpl を読み込めません: ZIP アーカイブとして読めません (Not a zip archive)。"},
      {"colorset.xml that is no XML", withColorSet("<ColorSet><ColorSetEntry>\n</ColorSet>"),
       "ファイル in.kpl を読み込めません (colorset.xml 2 行目): XML として読めません "
       "(mismatched tag)。"},
      {"another root element", withColorSet("<colors/>"),
       "ファイル in.kpl を読み込めません (colorset.xml 1 行目): Krita パレットではありません "
       "(最上位の要素が ColorSet ではなく 'colors' です)。"},
      {"an entry without a colour",
       withColorSet("<ColorSet>\n <ColorSetEntry name=\"x\">\n  <Position row=\"0\" "
                    "column=\"0\"/>\n </ColorSetEntry>\n</ColorSet>"),
       "ファイル in.kpl を読み込めません (colorset.xml 2 行目): ColorSetEntry "
       "に色がありません。"},
      {"a channel that is no number",
       withColorSet("<ColorSet>\n<ColorSetEntry>\n<RGB r=\"1\" g=\"x\" "
                    "b=\"0\"/></ColorSetEntry></ColorSet>"),
       "ファイル in.kpl を読み込めません (colorset.xml 3 行目): 属性 g が数ではありません: "
       "'x'。"},
      {"a channel missing",
       withColorSet("<ColorSet><ColorSetEntry><Gray/></ColorSetEntry></ColorSet>"),
       "ファイル in.kpl を読み込めません (colorset.xml 1 行目): 属性 g がありません。"},
      {"a channel beyond any float",
       withColorSet("<ColorSet><ColorSetEntry><RGB r=\"1e308\" g=\"0\" "
                    "b=\"0\"/></ColorSetEntry></ColorSet>"),
       "ファイル in.kpl を読み込めません (colorset.xml 1 行目): 属性 r が数ではありません: "
       "'1e308'。"},
      {"a declared entity",
       withColorSet("<!DOCTYPE ColorSet [\n<!ENTITY a \"aaaa\">\n]>\n<ColorSet/>"),
       "ファイル in.kpl を読み込めません (colorset.xml 2 行目): XML "
       "のエンティティを宣言しています。"},
      {"an infinite channel",
       withColorSet("<ColorSet><ColorSetEntry><Gray g=\"inf\"/></ColorSetEntry></ColorSet>"),
       "ファイル in.kpl を読み込めません (colorset.xml 1 行目): 属性 g が数ではありません: "
       "'inf'。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MessageOf<DamagedFileError>([&] { ReadKplFile(c.bytes, "in.kpl"); }), c.message);
  }
}

// A small archive of very many entries is refused once the reader passes the most colours an
// import takes, not after all of them are read.
TEST(KplReaderTest, StopsPastTheMostColors) {
  std::string xml = "<ColorSet>\n";
  for (std::size_t i = 0; i <= kMaxImportColors; ++i) {
    xml += "<ColorSetEntry><RGB r=\"0\" g=\"0\" b=\"0\"/></ColorSetEntry>\n";
  }
  xml += "</ColorSet>\n";
  EXPECT_EQ(MessageOf<DamagedFileError>([&] { ReadKplFile(KritaPalette(xml), "in.kpl"); }),
            "ファイル in.kpl を読み込めません (colorset.xml 100002 行目): 色が 100000 個を超えて"
            "います (一度に読み込めるのは 100000 個までです)。");
}

}  // namespace
}  // namespace tintfolio
