#include "export/colors_writer.h"

#include <gtest/gtest.h>

#include "tests/export/example_swatches.h"
#include "tests/support/worked_examples.h"

namespace tintfolio {
namespace {

const std::string kEmptyFile =
    "ROWS 1\r\nCOLS 0\r\nWIDTH 24\r\nHEIGHT 24\r\nTEXTHEIGHT 0\r\nMODIFIED 0\r\nSPACING 1\r\n";

TEST(ColorsWriterTest, WorkedExample) {
  EXPECT_EQ(WriteColorsFile(ExampleSwatches()), ExampleColorsFile());
}

TEST(ColorsWriterTest, EmptyPaletteIsTheSevenHeaderLines) {
  EXPECT_EQ(WriteColorsFile({}), kEmptyFile);
  EXPECT_EQ(kEmptyFile.size(), 74u);
}

TEST(ColorsWriterTest, SwatchLines) {
  struct Case {
    const char* name;
    Swatch swatch;
    std::string line;
  };
  const std::string kanji104 = [] {
    std::string name;
    for (int i = 0; i < 104; ++i) name += "\x94\xA7";
    return name;
  }();
  const Case cases[] = {
      {"black", {0, 0, 0, ":A"}, "R: 000, G:000, B:000 HV:0.00, SV:0.00, VV:0.00 :A"},
      {"white", {255, 255, 255, "w:C"}, "R: 255, G:255, B:255 HV:0.00, SV:0.00, VV:0.00 w:C"},
      {"Japanese name as code page 932 bytes",
       {1, 20, 3, "\x94\xA7:B"},
       "R: 001, G:020, B:003 HV:0.00, SV:0.00, VV:0.00 \x94\xA7:B"},
      {"208-byte name fits whole",
       {1, 2, 3, std::string(208, 'n')},
       "R: 001, G:002, B:003 HV:0.00, SV:0.00, VV:0.00 " + std::string(208, 'n')},
      {"209-byte name is cut to 208",
       {1, 2, 3, std::string(209, 'n')},
       "R: 001, G:002, B:003 HV:0.00, SV:0.00, VV:0.00 " + std::string(208, 'n')},
      {"104 double-byte characters fit whole",
       {1, 2, 3, kanji104},
       "R: 001, G:002, B:003 HV:0.00, SV:0.00, VV:0.00 " + kanji104},
      {"a long set name is cut before its tone ending",
       {1, 2, 3, kanji104 + ":A"},
       "R: 001, G:002, B:003 HV:0.00, SV:0.00, VV:0.00 " + kanji104.substr(0, 206) + ":A"},
      {"and never inside a double-byte character",
       {1, 2, 3, "n" + kanji104 + ":C"},
       "R: 001, G:002, B:003 HV:0.00, SV:0.00, VV:0.00 n" + kanji104.substr(0, 204) + ":C"},
      {"a double-byte character is never split",
       {1, 2, 3, "n" + kanji104},
       "R: 001, G:002, B:003 HV:0.00, SV:0.00, VV:0.00 n" + kanji104.substr(0, 206)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = WriteColorsFile({c.swatch});
    EXPECT_EQ(file, std::string(kEmptyFile).replace(13, 1, "1") + c.line + "\r\n");
    EXPECT_LE(c.line.size(), 255u);
  }
}

TEST(ColorsWriterTest, ColumnsCountEverySwatch) {
  const std::string file = WriteColorsFile(SwatchSequence(1000, {0, 0, 0, ":A"}));
  EXPECT_EQ(file.substr(0, 19), "ROWS 1\r\nCOLS 1000\r\n");
  EXPECT_EQ(file.size(), 74u + 3 + 1000 * (47 + 2 + 2));
}

}  // namespace
}  // namespace tintfolio
