/*
 * Extracts colors from pictures into palette files with the `extract` subcommand and checks the
 * color sets that come out. The tests make their pictures in memory, write them to a TempFolder,
 * run the program and read the palette back with the same parser the program's library offers.
 * They cover the order and names of the colors, agreement with the library's own extraction,
 * appending to a palette, and inputs or arguments that are refused. A refused run has to leave the
 * files in the folder as they were.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

#include "base/file_io.h"
#include "color/color_text.h"
#include "palette/color_set_line.h"
#include "palette/palette_file.h"
#include "picture/extract_colors.h"
#include "picture/picture_reader.h"
#include "tests/cli/run_cli.h"
#include "tests/support/picture_files.h"
#include "tests/support/system_reason.h"
#include "tests/support/temp_folder.h"
#include "tests/support/worked_examples.h"

namespace tintfolio {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Reads the palette and parses its color-set lines in file order, so an index or a list of names
// reflects the order in which the program wrote them.
std::vector<ColorSet> ColorSetsIn(const std::filesystem::path& path) {
  std::vector<ColorSet> sets;
  for (const std::string& line : ReadPaletteFile(ReadFileForTest(path)).lines) {
    sets.push_back(ParseColorSet(line));
  }
  return sets;
}

// Kept apart from the parsing so that a test can compare names and surface colors of the same
// sets.
std::vector<std::string> NamesOf(const std::vector<ColorSet>& sets) {
  std::vector<std::string> names;
  for (const ColorSet& set : sets) names.push_back(set.name);
  return names;
}

TEST(ExtractCommandTest, SixFlatBlocksGiveBackTheirColorsWidestFirstAndTheSameFileTwice) {
  const TempFolder folder;
  WriteFileForTest(folder / "blocks.png", PictureBytes(SixBlockPicture(), "png"));
  const CliResult first =
      RunCli({"extract", "--count", "6", folder / "blocks.png", folder / "a.tfp"});
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out + first.err, "");

  const std::vector<ColorSet> sets = ColorSetsIn(folder / "a.tfp");
  std::vector<std::string> expectedNames;
  std::vector<TColor> surfaces;
  // A new color set is named after its color in hexadecimal, such as #123456, so names and
  // surfaces are both derived from one list.
  for (const TColor color : SixBlockColorsWidestFirst())
    expectedNames.push_back(HexColorText(color));
  for (const ColorSet& set : sets) surfaces.push_back(set.surfaceColor);
  EXPECT_THAT(NamesOf(sets), ElementsAreArray(expectedNames));
  // The order is part of the check: the color covering the largest area comes first.
  EXPECT_THAT(surfaces, ElementsAreArray(SixBlockColorsWidestFirst()));

  // A second run has to give the same bytes, which rules out a choice of colors that depends on
  // chance.
  ASSERT_EQ(RunCli({"extract", "--count", "6", folder / "blocks.png", folder / "b.tfp"}).status, 0);
  EXPECT_EQ(ReadFileForTest(folder / "b.tfp"), ReadFileForTest(folder / "a.tfp"));
}

// What the editor adds for the same picture, count and shading numbers, line for line.
TEST(ExtractCommandTest, WritesTheColorSetsTheEditorAdds) {
  const TempFolder folder;
  QImage picture(90, 60, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y) {
    // Red runs from 0 to 178, green from 0 to 236 and blue from 255 down to 166, so no channel
    // leaves 0 to 255. The 5400 pixels all have different colors, which forces the extraction to
    // merge them.
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x * 2, y * 4, 255 - x));
  }
  WriteFileForTest(folder / "ramp.png", PictureBytes(picture, "png"));
  const CliResult result =
      RunCli({"extract", "--shadow-ratio", "0.5", "--shade-ratio", "0.8", "--shadow-hue", "-20",
              "--shade-hue", "+15", "--shadow-saturation", "0.25", "--shade-saturation", "-1",
              folder / "ramp.png", folder / "out.tfp"});
  ASSERT_EQ(result.status, 0) << result.err;

  // The same six shading numbers as on the command line; the surface fields keep their defaults. A
  // number changed in one place has to be changed in the other.
  ToneParams shading;
  shading.shadowYRatio = 0.5f;
  shading.shadeYRatio = 0.8f;
  shading.shadowHueOffset = -20;
  shading.shadeHueOffset = 15;
  shading.shadowSatOffset = 0.25f;
  shading.shadeSatOffset = -1;
  std::vector<std::string> lines;
  // The expected lines come from calling the library directly, so the test is about the command
  // passing on its picture, count and shading, not about which colors are best.
  for (const ColorSet& set :
       ExtractedColorSets(ReadPicture(folder / "ramp.png"), kDefaultExtractedColors, shading)) {
    lines.push_back(FormatColorSet(set));
  }
  // Guards the comparison below, which two empty lists would pass as well.
  EXPECT_EQ(lines.size(), 8u);
  EXPECT_THAT(ReadPaletteFile(ReadFileForTest(folder / "out.tfp")).lines, ElementsAreArray(lines));
}

TEST(ExtractCommandTest, AppendsAfterThePaletteAndTellsWhenFewerColorsCameOut) {
  const TempFolder folder;
  QImage picture(30, 10, QImage::Format_ARGB32);
  // Fully transparent pixels do not count as a color, so this background adds none to the result.
  picture.fill(Qt::transparent);
  for (int x = 0; x < 20; ++x) picture.setPixel(x, 0, qRgba(0x12, 0x34, 0x56, 255));
  // A single pixel with an alpha of 10 out of 255 still counts: anything above zero makes it a
  // color of the picture.
  picture.setPixel(25, 5, qRgba(0xAB, 0xCD, 0xEF, 10));
  WriteFileForTest(folder / "two.webp", PictureBytes(picture, "webp"));
  PaletteFile old;
  // An unusual background, so that a palette written anew with the default one would be noticed.
  old.background = MakeColor(1, 2, 3);
  old.lines = {kExampleLine};
  WriteFileForTest(folder / "out.tfp", WritePaletteFile(old));

  const CliResult result = RunCli({"extract", "--append", folder / "two.webp", folder / "out.tfp"});
  ASSERT_EQ(result.status, 0) << result.err;
  // Two colors where the default asks for eight is a notice on standard output and not an error,
  // so the status stays 0.
  EXPECT_EQ(result.out, "ファイル \"" + FullPath(folder / "two.webp") +
                            "\" から取り出せた色は 2 色で、指定の 8 色より少なくなりました。\n");
  const PaletteFile palette = ReadPaletteFile(ReadFileForTest(folder / "out.tfp"));
  EXPECT_EQ(palette.background, old.background);
  // Stops the test when the number is wrong, since the next line reads the first element.
  ASSERT_EQ(palette.lines.size(), 3u);
  EXPECT_EQ(palette.lines[0], kExampleLine);
  // The old set keeps its place. The new ones follow by area: 20 pixels of #123456 come before the
  // single pixel of #ABCDEF.
  EXPECT_THAT(NamesOf(ColorSetsIn(folder / "out.tfp")),
              ElementsAre(ParseColorSet(kExampleLine).name, "#123456", "#ABCDEF"));
}

TEST(ExtractCommandTest, PicturesThatCannotBeReadChangeNothing) {
  const std::string png = PictureBytes(SixBlockPicture(), "png");
  QImage transparent(8, 8, QImage::Format_ARGB32);
  transparent.fill(Qt::transparent);
  struct Case {
    const char* name;
    std::string bytes;
    std::string message;  // after the file's name
  };
  // Half of a PNG still has a valid start, so the damage shows while its data is read. The huge
  // one is little more than a header: 50000 x 50000 pixels take about 2384 MiB even at one byte
  // each, far above the limit of 256 MiB, so the size has to be refused before memory is set
  // aside.
  const Case cases[] = {
      {"damaged", png.substr(0, png.size() / 2),
       " は Tintfolio が読める画像ではありません: 画像のデータが壊れています。"},
      {"huge", PngHeaderOnly(50000, 50000),
       " は Tintfolio が読める画像ではありません: 50000 × 50000 画素は大きすぎます "
       "(読めるのは展開して 256 MiB までです)。"},
      {"not a picture", "GIMP Palette\n1 2 3\n",
       " は Tintfolio が読める画像ではありません: PNG、JPEG、BMP、GIF、TIFF、WebP "
       "のどれでもありません。"},
      {"fully transparent", PictureBytes(transparent, "png"),
       " から取り出せる色がありません: すべての画素が完全に透明です。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TempFolder folder;
    // The rows share the name in.png, even the one with text in it, so the content and not the
    // extension decides what the file is.
    WriteFileForTest(folder / "in.png", c.bytes);
    const CliResult result = RunCli({"extract", folder / "in.png", folder / "new.tfp"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    // libpng itself may write a line of its own before.
    EXPECT_THAT(result.err,
                testing::EndsWith("tintfolio-cli: ファイル \"" + FullPath(folder / "in.png") +
                                  "\"" + c.message + "\n"));

    WriteFileForTest(folder / "old.tfp", "old");
    // With --append the output already exists, and a picture that fails must not cost the user
    // that file.
    EXPECT_EQ(RunCli({"extract", "--append", folder / "in.png", folder / "old.tfp"}).status, 1);
    EXPECT_EQ(ReadFileForTest(folder / "old.tfp"), "old");
    // new.tfp from the first run is missing from this list, so that run created nothing.
    EXPECT_THAT(folder.Names(), ElementsAre("in.png", "old.tfp"));
  }
}

// extract img.tfp img.tfp would replace the picture with a palette.
TEST(ExtractCommandTest, AnOutputThatIsThePictureIsRefused) {
  const TempFolder folder;
  const std::string png = PictureBytes(SixBlockPicture(), "png");
  // PNG bytes under a palette's name. The output has to end in .tfp, or the command line would
  // refuse it for its name with status 2 before the two files are compared.
  const std::filesystem::path picture = folder / "img.tfp";
  const std::filesystem::path link = folder / "link.tfp";
  WriteFileForTest(picture, png);
  std::filesystem::create_symlink(picture, link);
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    // The output as it was typed; the message quotes the link's own name even though it leads to
    // the picture.
    std::filesystem::path output;
  };
  const Case cases[] = {
      {"the same name", {"extract", picture, picture}, picture},
      {"with --append", {"extract", "--append", picture, picture}, picture},
      {"through a link", {"extract", picture, link}, link},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CliResult result = RunCli(c.arguments);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "tintfolio-cli: ファイル \"" + c.output.string() +
                              "\" には書き出せません。読み込むファイル \"" + picture.string() +
                              "\" と同じファイルです。\n");
    // The check is repeated after each row because the rows share one picture, and damage done by
    // one of them would spoil the next.
    EXPECT_EQ(ReadFileForTest(picture), png);
  }
}

TEST(ExtractCommandTest, MistakesInTheCommandLineAreNamed) {
  const TempFolder folder;
  WriteFileForTest(folder / "in.png", PictureBytes(SixBlockPicture(), "png"));
  // The counts 1 and 33 lie just outside the range of 2 to 32, and 8.5 shows that a fraction is
  // refused and not rounded. The missing picture is the one row with status 1, as its command line
  // is in order and the failure comes from opening the file.
  const Refusal refusals[] = {
      {"one colour",
       {"extract", "--count", "1", folder / "in.png", folder / "out.tfp"},
       2,
       testing::EndsWith("--count: '1' は 2 から 32 までの整数ではありません\n")},
      {"thirty-three colours",
       {"extract", "--count", "33", folder / "in.png", folder / "out.tfp"},
       2,
       testing::EndsWith("--count: '33' は 2 から 32 までの整数ではありません\n")},
      {"a fraction of a colour",
       {"extract", "--count", "8.5", folder / "in.png", folder / "out.tfp"},
       2,
       testing::EndsWith("--count: '8.5' は 2 から 32 までの整数ではありません\n")},
      {"output of another type",
       {"extract", folder / "in.png", folder / "out.gpl"},
       2,
       testing::EndsWith(
           "/out.gpl' は Tintfolio パレットファイルの名前ではありません: 名前は .tfp で終わる必要が"
           "あります\n")},
      {"no output", {"extract", folder / "in.png"}, 2, testing::EndsWith("OUTPUT がありません\n")},
      {"a missing picture",
       {"extract", folder / "none.png", folder / "out.tfp"},
       1,
       testing::EndsWith(
           "tintfolio-cli: ファイル " + (folder / "none.png").string() + " は開けません。 " +
           JapaneseReason(ENOENT, "そのようなファイルやディレクトリはありません") + " \n")},
  };
  ExpectRefusals(kJapanese, refusals);
  // The picture is still alone in the folder, so none of the refused runs left an output.
  EXPECT_THAT(folder.Names(), ElementsAre("in.png"));
}

}  // namespace
}  // namespace tintfolio
