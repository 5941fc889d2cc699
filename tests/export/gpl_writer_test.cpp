#include "export/gpl_writer.h"

#include <gtest/gtest.h>

#include "tests/export/example_swatches.h"
#include "tests/support/hex.h"
#include "tests/support/worked_examples.h"

namespace tintfolio {
namespace {

TEST(GplWriterTest, WorkedExample) {
  EXPECT_EQ(ToHex(WriteGplFile(ExampleSwatches(), "a")), ToHex(ExampleGplFile("a")));
}

TEST(GplWriterTest, Files) {
  struct Case {
    const char* name;
    SwatchSequence swatches;
    std::string paletteName;
    std::string expected;
  };
  const Case cases[] = {
      {"empty palette is the header alone",
       {},
       "empty",
       "GIMP Palette\nName: empty\nColumns: 3\n#\n"},
      {"levels are right-aligned in three places",
       {{0, 7, 255, "x:A"}},
       "p",
       "GIMP Palette\nName: p\nColumns: 3\n#\n  0   7 255\tx:A\n"},
      {"two digits and round hundreds",
       {{42, 100, 10, "y:B"}},
       "p",
       "GIMP Palette\nName: p\nColumns: 3\n#\n 42 100  10\ty:B\n"},
      {"Japanese names become UTF-8",
       {{1, 2, 3, "\x94\xA7:B"}},
       "\xE8\x82\x8C",
       "GIMP Palette\nName: \xE8\x82\x8C\nColumns: 3\n#\n  1   2   3\t\xE8\x82\x8C:B\n"},
      {"an empty color-set name keeps its suffix",
       {{9, 9, 9, ":C"}},
       "p",
       "GIMP Palette\nName: p\nColumns: 3\n#\n  9   9   9\t:C\n"},
      {"a line break in a file name cannot split the header",
       {},
       "two\nlines",
       "GIMP Palette\nName: two lines\nColumns: 3\n#\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WriteGplFile(c.swatches, c.paletteName), c.expected);
  }
}

}  // namespace
}  // namespace tintfolio
