/*
 * Checks the path from palette lines to a sheet picture and on to a PNG file. SheetLayout alone
 * decides columns, rows and cell positions, so the painting tests ask it where to look instead of
 * repeating its arithmetic. Painting refuses unusable input with a message, and saving must then
 * leave an existing file as it was.
 */
#include "picture/palette_sheet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>

#include "base/errors.h"
#include "palette/color_set_line.h"
#include "picture/shape_pictures.h"
#include "tests/editor/pixel.h"
#include "tests/support/error_message.h"
#include "tests/support/temp_folder.h"

namespace tintfolio {
namespace {

// Makes valid palette lines by formatting real sets, so the tests don't depend on the line syntax.
// Hues lie 40 apart to give the sets different colours.
std::vector<std::string> Lines(int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) {
    ColorSet set;
    set.params.surfaceHue = static_cast<float>(40 * i);
    set.name = "set " + std::to_string(i);
    lines.push_back(FormatColorSet(set));
  }
  return lines;
}

TEST(SheetLayoutTest, FillsRowsOfAtMostTheColumnsAsked) {
  struct Case {
    const char* name;
    std::size_t count;
    int columns;
    int expectedColumns;
    int expectedRows;
  };
  const Case cases[] = {
      {"one set", 1, 8, 1, 1},
      {"a full row", 8, 8, 8, 1},
      {"one more than a row", 9, 8, 8, 2},
      {"one column", 3, 1, 1, 3},
      {"fewer sets than columns", 5, 20, 5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SheetOptions options;
    options.columns = c.columns;
    const SheetLayout layout(c.count, options);
    EXPECT_EQ(layout.columns, c.expectedColumns);
    EXPECT_EQ(layout.rows, c.expectedRows);
    const QPoint last = layout.CellOrigin(c.count - 1);
    const QSize size = layout.SheetSize();
    // Strictly less, so some margin must remain to the right of the last cell and below its name.
    EXPECT_LT(last.x() + options.cell, size.width());
    EXPECT_LT(layout.NameBand(c.count - 1).bottom(), size.height());
  }
}

TEST(PaletteSheetTest, PaintsEachSetInItsCellOverTheBackgroundSeenAsAsked) {
  SheetOptions options;
  options.columns = 2;
  options.cell = 40;
  options.vision = ColorVision::kDeutan;
  const TColor background = MakeColor(200, 50, 50);
  const QImage sheet = PaintPaletteSheet(Lines(3), background, options);
  const SheetLayout layout(3, options);
  ASSERT_EQ(sheet.size(), layout.SheetSize());
  const TColor seenBackground = SeenWith(ColorVision::kDeutan, background);
  EXPECT_EQ(PixelAt(sheet, 0, 0), seenBackground);
  // Where the sphere leaves a cell's corner bare, and where the fourth cell would be.
  EXPECT_EQ(PixelAt(sheet, layout.CellOrigin(2).x(), layout.CellOrigin(2).y()), seenBackground);
  // Three sets in two columns make two rows, which leaves index 3 as an empty place in the second
  // row. Half of the 40-pixel cell leads to its middle.
  const QPoint fourth = layout.CellOrigin(3) + QPoint(20, 20);
  EXPECT_EQ(PixelAt(sheet, fourth.x(), fourth.y()), seenBackground);
  const QPoint centre = layout.CellOrigin(2) + QPoint(20, 20);
  EXPECT_NE(PixelAt(sheet, centre.x(), centre.y()), seenBackground);
}

TEST(PaletteSheetTest, RefusesWhatItCannotPaint) {
  SheetOptions bigCells;
  // At this size 8 cells take 32,768 of the 32,840 pixels of width named in the message below, and
  // 32,840 × 8,268 pixels at 4 bytes come to about 1,036 MiB.
  bigCells.cell = 4096;
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    SheetOptions options;
    std::string message;
  };
  const Case cases[] = {
      {"no sets", {}, {}, "パレットにカラーセットがありません"},
      {"more than 10,000 sets",
       std::vector<std::string>(10'001, "x"),
       {},
       "パレットのカラーセットが 10001 個あります。シートにできるのは 10,000 個までです"},
      {"a sheet above 256 MiB", Lines(16), bigCells,
       "シートの画像が 32840 × 8268 ピクセルになり、256 MiB を超えます"},
      {"a line that does not parse",
       {Lines(1)[0], "0x00,zz"},
       {},
       "パレットリストの 2 行目の 2 番目の項目: 'zz' は整数ではありません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MessageOf<Error>([&] { PaintPaletteSheet(c.lines, GreyColor(192), c.options); }),
              c.message);
  }
}

TEST(PaletteSheetTest, SavesThePaintedSheetAsPngOrLeavesTheFile) {
  const TempFolder folder;
  const ShapePicture cloth = ClothFoldPicture();
  SheetOptions options;
  options.shading = cloth.shading;
  options.lineArt = cloth.lineArt;
  options.cell = 64;
  SavePaletteSheet(folder / "sheet.png", Lines(5), GreyColor(192), options);
  const QImage saved(QString::fromStdString(folder / "sheet.png"), "png");
  // QImage compares formats as well as pixels, and the PNG reader may choose another format than
  // the painter, so the saved picture is converted first.
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32),
            PaintPaletteSheet(Lines(5), GreyColor(192), options));

  WriteFileForTest(folder / "kept.png", "kept");
  // An empty palette fails in the middle of a save over an existing file; the bytes checked next
  // show whether the target was touched before the failure.
  EXPECT_THROW(SavePaletteSheet(folder / "kept.png", {}, GreyColor(192), options),
               FormatLimitError);
  EXPECT_EQ(ReadFileForTest(folder / "kept.png"), "kept");
}

}  // namespace
}  // namespace tintfolio
