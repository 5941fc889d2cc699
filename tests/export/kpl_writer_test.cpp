#include "export/kpl_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <regex>

#include "base/errors.h"
#include "tests/export/example_swatches.h"
#include "tests/support/error_message.h"
#include "tests/support/hex.h"
#include "tests/support/worked_examples.h"
#include "tests/support/zip_listing.h"

namespace tintfolio {
namespace {

const std::string kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

std::string Entry(const std::string& name, int id, const std::string& rgb, int row, int column) {
  return " <ColorSetEntry name=\"" + name + "\" id=\"" + std::to_string(id) +
         "\" spot=\"false\" bitdepth=\"U8\">\n  <RGB " + rgb +
         " space=\"sRGB-elle-V2-srgbtrc.icc\"/>\n  <Position row=\"" + std::to_string(row) +
         "\" column=\"" + std::to_string(column) + "\"/>\n </ColorSetEntry>\n";
}

std::string Root(const std::string& name, int rows) {
  return kXmlDeclaration + "<ColorSet name=\"" + name + "\" version=\"2.0\" columns=\"3\" rows=\"" +
         std::to_string(rows) + "\" comment=\"\">\n";
}

std::uint32_t LittleEndianAt(const std::string& bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) {
    value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

// Programs tell the palette from other zip files by the first entry alone: its local header,
// its name and its content at fixed offsets, as with OpenDocument files.
TEST(KplWriterTest, TheFirstEntryIsTheMimeTypeStoredAsItIs) {
  for (const SwatchSequence& swatches : {SwatchSequence{}, ExampleSwatches()}) {
    SCOPED_TRACE(swatches.size());
    const std::string bytes = WriteKplFile(swatches, "skin");
    ASSERT_GT(bytes.size(), 38u + 27u);
    EXPECT_EQ(bytes.substr(0, 4), "PK\x03\x04");
    EXPECT_EQ(LittleEndianAt(bytes, 8, 2), 0u) << "compression method";
    EXPECT_EQ(LittleEndianAt(bytes, 18, 4), 27u) << "compressed size";
    EXPECT_EQ(LittleEndianAt(bytes, 22, 4), 27u) << "size";
    EXPECT_EQ(LittleEndianAt(bytes, 26, 2), 8u) << "name length";
    EXPECT_EQ(LittleEndianAt(bytes, 28, 2), 0u) << "extra field length";
    EXPECT_EQ(bytes.substr(30, 8), "mimetype");
    EXPECT_EQ(bytes.substr(38, 27), "application/x-krita-palette");
  }
}

// Every entry is dated 1980-01-01 00:00 in its local header and in the central directory, not
// with the time of writing, so the same palette always gives the same bytes.
TEST(KplWriterTest, TheSamePaletteGivesTheSameBytes) {
  const std::string bytes = WriteKplFile(ExampleSwatches(), "skin");
  struct Header {
    const char* signature;
    std::size_t timeAt;  // the DOS time, then the DOS date
  };
  int dated = 0;
  for (const Header header : {Header{"PK\x03\x04", 10}, Header{"PK\x01\x02", 12}}) {
    for (std::size_t at = bytes.find(header.signature); at != std::string::npos;
         at = bytes.find(header.signature, at + 4)) {
      EXPECT_EQ(LittleEndianAt(bytes, at + header.timeAt, 2), 0u) << "time at " << at;
      EXPECT_EQ(LittleEndianAt(bytes, at + header.timeAt + 2, 2), 0x21u) << "date at " << at;
      ++dated;
    }
  }
  EXPECT_EQ(dated, 6);
  EXPECT_EQ(WriteKplFile(ExampleSwatches(), "skin"), bytes);
}

TEST(KplWriterTest, WorkedExample) {
  EXPECT_EQ(ZipListing(WriteKplFile(ExampleSwatches(), "skin")), ExampleKplListing("skin"));
  EXPECT_EQ(KplColorSetXml(ExampleSwatches(), "skin"), ExampleKplColorSetXml("skin"));
}

TEST(KplWriterTest, EachColorSetFillsOneRowOfThree) {
  struct Case {
    const char* name;
    SwatchSequence swatches;
    std::string paletteName;
    std::string expected;
  };
  const std::string black = "r=\"0\" g=\"0\" b=\"0\"";
  const std::string white = "r=\"1\" g=\"1\" b=\"1\"";
  const Case cases[] = {
      {"an empty palette has no rows", {}, "empty", Root("empty", 0) + "</ColorSet>\n"},
      {"the second color set fills row 1",
       {{0, 0, 0, "a:A"},
        {0, 0, 0, "a:B"},
        {0, 0, 0, "a:C"},
        {255, 255, 255, ":A"},
        {255, 255, 255, ":B"},
        {255, 255, 255, ":C"}},
       "two",
       Root("two", 2) + Entry("a:A", 0, black, 0, 0) + Entry("a:B", 1, black, 0, 1) +
           Entry("a:C", 2, black, 0, 2) + Entry(":A", 3, white, 1, 0) +
           Entry(":B", 4, white, 1, 1) + Entry(":C", 5, white, 1, 2) + "</ColorSet>\n"},
      {"Japanese names in UTF-8",
       {{0, 0, 0, "\x94\xA7:A"}},
       "\xE8\x82\x8C\xE8\x89\xB2",
       Root("\xE8\x82\x8C\xE8\x89\xB2", 1) + Entry("\xE8\x82\x8C:A", 0, black, 0, 0) +
           "</ColorSet>\n"},
      {"markup characters are escaped",
       {{0, 0, 0, "<b>&\"'x:A"}},
       "a&b<c>\"d\"",
       Root("a&amp;b&lt;c&gt;&quot;d&quot;", 1) +
           Entry("&lt;b&gt;&amp;&quot;'x:A", 0, black, 0, 0) + "</ColorSet>\n"},
      {"tabs and line breaks are kept as references",
       {{0, 0, 0, "a\tb\r\nc:A"}},
       "p",
       Root("p", 1) + Entry("a&#9;b&#13;&#10;c:A", 0, black, 0, 0) + "</ColorSet>\n"},
      {"a file name that is not UTF-8", {}, "x\xFFy", Root("x\xEF\xBF\xBDy", 0) + "</ColorSet>\n"},
      {"a byte that is not code page 932",
       {{0, 0, 0, "\x80:A"}},
       "p",
       Root("p", 1) + Entry("\xEF\xBF\xBD:A", 0, black, 0, 0) + "</ColorSet>\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(KplColorSetXml(c.swatches, c.paletteName), c.expected);
    EXPECT_EQ(ZipListing(WriteKplFile(c.swatches, c.paletteName)),
              "mimetype stored\napplication/x-krita-palettecolorset.xml deflated\n" + c.expected +
                  "profiles.xml deflated\n" + kXmlDeclaration + "<Profiles/>\n");
  }
}

// Krita scales a channel read at 8 bits by 255 and rounds.
TEST(KplWriterTest, EveryLevelReadsBackAsItself) {
  SwatchSequence swatches;
  for (int level = 0; level < 256; ++level) {
    const auto l = static_cast<std::uint8_t>(level);
    swatches.push_back({l, l, l, ""});
  }
  const std::string xml = KplColorSetXml(swatches, "levels");
  const std::regex red(" r=\"([^\"]*)\"");
  int level = 0;
  for (auto match = std::sregex_iterator(xml.begin(), xml.end(), red);
       match != std::sregex_iterator(); ++match, ++level) {
    SCOPED_TRACE((*match)[1].str());
    EXPECT_EQ(std::lround(std::strtod((*match)[1].str().c_str(), nullptr) * 255), level);
  }
  EXPECT_EQ(level, 256);
}

TEST(KplWriterTest, RefusesNamesWithControlCharacters) {
  struct Case {
    const char* name;
    SwatchSequence swatches;
    std::string paletteName;
    std::string message;
  };
  const Case cases[] = {
      {"in a color-set name",
       {{0, 0, 0,
         "a\x01"
         "b:A"}},
       "p",
       "Kritaパレット (*.kpl) には制御文字を含む名前を書き出せません: \"a\\x01b:A\""},
      {"an escape in the second swatch",
       {{0, 0, 0, "a:A"}, {0, 0, 0, "\x1b]0;x:B"}},
       "p",
       "Kritaパレット (*.kpl) には制御文字を含む名前を書き出せません: \"\\x1b]0;x:B\""},
      {"in the file name",
       {},
       "p\x7f\x02",
       "Kritaパレット (*.kpl) には制御文字を含む名前を書き出せません: \"p\x7f\\x02\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MessageOf<FormatLimitError>([&] { WriteKplFile(c.swatches, c.paletteName); }),
              c.message);
  }
}

TEST(KplWriterTest, TheMostSwatchesKeepTheRowCountInKritasInt) {
  EXPECT_EQ(kMaxKplSwatches / 3, 2147483647u);
  EXPECT_EQ(kMaxKplSwatches % 3, 0u);
}

}  // namespace
}  // namespace tintfolio
