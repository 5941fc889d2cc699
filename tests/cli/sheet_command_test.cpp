#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "color/tones.h"
#include "palette/color_set_line.h"
#include "picture/palette_sheet.h"
#include "tests/cli/run_cli.h"
#include "tests/support/temp_folder.h"
#include "tests/support/worked_examples.h"

namespace tintfolio {
namespace {

using testing::HasSubstr;

constexpr TColor kBackground = GreyColor(192);

std::string PaletteOf(const std::vector<std::string>& lines) {
  std::string bytes = "12632256\r\n";
  for (int slot = 0; slot < 6; ++slot) bytes += kDefaultSlotLine + "\r\n";
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

// Four bands of 40 rows: dark (40), middle (100), light (180), and transparent.
constexpr int kBandLevels[3] = {40, 100, 180};

QImage ThreeGreyBlocks() {
  QImage picture(160, 160, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  for (int band = 0; band < 3; ++band) {
    for (int y = 40 * band; y < 40 * band + 40; ++y) {
      for (int x = 0; x < 160; ++x) {
        const int level = kBandLevels[band];
        picture.setPixel(x, y, qRgba(level, level, level, 255));
      }
    }
  }
  return picture;
}

struct Tones {
  TColor surface;
  TColor shadow;
  TColor shade;
};

Tones DerivedTonesOfExample(bool inColor) {
  const DerivedTones derived = DeriveTones(ParseColorSet(kExampleLine).params);
  auto tone = [&](ToneIndex index) {
    return inColor ? ColorFromRgb(derived[index].color) : GreyColor(UnitToLevel(derived[index].y));
  };
  return {tone(kSurface), tone(kShadow), tone(kShade)};
}

int Blend(int below, int tone, int weight) { return ((tone - below) * weight + below * 255) / 255; }

TColor Blended(TColor below, TColor tone, int weight) {
  return MakeColor(Blend(RedOf(below), RedOf(tone), weight),
                   Blend(GreenOf(below), GreenOf(tone), weight),
                   Blend(BlueOf(below), BlueOf(tone), weight));
}

TColor PixelOf(const QImage& picture, QPoint at) {
  const QRgb rgb = picture.pixel(at);
  return MakeColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// The middle of each band of the one cell of a one-set sheet.
std::array<TColor, 4> BandColors(const QImage& sheet) {
  const QPoint cell = SheetLayout(1, SheetOptions{}).CellOrigin(0);
  std::array<TColor, 4> colors{};
  for (int band = 0; band < 4; ++band)
    colors[band] = PixelOf(sheet, cell + QPoint(80, 40 * band + 20));
  return colors;
}

class SheetCommandTest : public testing::Test {
 protected:
  void SetUp() override {
    WriteFileForTest(folder_ / "one.tfp", PaletteOf({kExampleLine}));
    ASSERT_TRUE(ThreeGreyBlocks().save(QString::fromStdString(folder_ / "blocks.png")));
  }

  QImage Sheet(std::vector<std::string> options) {
    std::vector<std::string> arguments{"sheet", "--picture", folder_ / "blocks.png", "--columns",
                                       "1"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back(folder_ / "one.tfp");
    arguments.push_back(folder_ / "out.png");
    const CliResult result = RunCli(arguments);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out + result.err, "");
    return QImage(QString::fromStdString(folder_ / "out.png"));
  }

  TempFolder folder_;
};

TEST_F(SheetCommandTest, PaintsTheBlocksInTheSetsTones) {
  const Tones color = DerivedTonesOfExample(true);
  const Tones grey = DerivedTonesOfExample(false);
  // Soft: 100 lies in the shadow's band (weight 240), 180 in the surface's (weight 211).
  const TColor softMiddle = Blended(color.shade, color.shadow, 240);
  const TColor softLight = Blended(color.shadow, color.surface, 211);
  struct Case {
    const char* name;
    std::vector<std::string> options;
    std::array<TColor, 4> expected;
  };
  const Case cases[] = {
      {"hard", {"--hard"}, {color.shade, color.shadow, color.surface, kBackground}},
      {"soft", {}, {color.shade, softMiddle, softLight, kBackground}},
      {"grey", {"--hard", "--grey"}, {grey.shade, grey.shadow, grey.surface, kBackground}},
      {"lower thresholds",
       {"--hard", "--lower", "0.1", "--upper", "0.45"},
       {color.shadow, color.shadow, color.surface, kBackground}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage sheet = Sheet(c.options);
    ASSERT_FALSE(sheet.isNull());
    EXPECT_EQ(BandColors(sheet), c.expected);
  }
}

double Decoded(int level) {
  const double encoded = level / 255.0;
  return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

int Encoded(double linear) {
  const double v = std::clamp(linear, 0.0, 1.0);
  return static_cast<int>(
      std::lround(255 * (v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055)));
}

// Machado, Oliveira and Fernandes (2009), deuteranomaly at severity 1.0.
std::array<int, 3> SeenByDeutan(TColor color) {
  constexpr double kMatrix[3][3] = {{0.367322, 0.860646, -0.227968},
                                    {0.280085, 0.672501, 0.047413},
                                    {-0.011820, 0.042940, 0.968881}};
  const double linear[3] = {Decoded(RedOf(color)), Decoded(GreenOf(color)), Decoded(BlueOf(color))};
  std::array<int, 3> seen{};
  for (int row = 0; row < 3; ++row) {
    seen[row] = Encoded(kMatrix[row][0] * linear[0] + kMatrix[row][1] * linear[1] +
                        kMatrix[row][2] * linear[2]);
  }
  return seen;
}

TEST_F(SheetCommandTest, ShowsTheDeutanView) {
  const Tones color = DerivedTonesOfExample(true);
  const std::array<TColor, 4> bands = BandColors(Sheet({"--hard", "--vision", "deutan"}));
  const TColor expected[4] = {color.shade, color.shadow, color.surface, kBackground};
  for (int band = 0; band < 4; ++band) {
    SCOPED_TRACE(band);
    const std::array<int, 3> seen = SeenByDeutan(expected[band]);
    EXPECT_LE(std::abs(RedOf(bands[band]) - seen[0]), 1);
    EXPECT_LE(std::abs(GreenOf(bands[band]) - seen[1]), 1);
    EXPECT_LE(std::abs(BlueOf(bands[band]) - seen[2]), 1);
  }
}

TEST_F(SheetCommandTest, LaysOutCellsInRowsWithTheirNamesUnderThem) {
  WriteFileForTest(folder_ / "ten.tfp", PaletteOf(std::vector<std::string>(10, kExampleLine)));
  const CliResult result =
      RunCli({"sheet", "--cell", "40", folder_ / "ten.tfp", folder_ / "ten.png"});
  ASSERT_EQ(result.status, 0) << result.err;
  const QImage sheet(QString::fromStdString(folder_ / "ten.png"));
  SheetOptions options;
  options.cell = 40;
  const SheetLayout layout(10, options);
  EXPECT_EQ(layout.columns, 8);
  EXPECT_EQ(layout.rows, 2);
  EXPECT_EQ(sheet.size(), layout.SheetSize());
  // The sphere's centre in each cell; the name "a" darkens some of its band.
  for (std::size_t index : {0u, 7u, 8u, 9u}) {
    SCOPED_TRACE(index);
    EXPECT_NE(PixelOf(sheet, layout.CellOrigin(index) + QPoint(20, 20)), kBackground);
    const QRect band = layout.NameBand(index);
    bool written = false;
    for (int y = band.top(); y <= band.bottom(); ++y) {
      for (int x = band.left(); x <= band.right(); ++x) {
        written = written || PixelOf(sheet, {x, y}) != kBackground;
      }
    }
    EXPECT_TRUE(written);
  }
}

TEST_F(SheetCommandTest, RefusesWhatItCannotPaintAndLeavesTheOutputAsItWas) {
  WriteFileForTest(folder_ / "bad.tfp", PaletteOf({kExampleLine, "0x00,zz"}));
  WriteFileForTest(folder_ / "many.tfp", PaletteOf(std::vector<std::string>(10'001, "0,0,0")));
  WriteFileForTest(folder_ / "sixteen.tfp", PaletteOf(std::vector<std::string>(16, kExampleLine)));
  WriteFileForTest(folder_ / "text.png", "not a picture");
  WriteFileForTest(folder_ / "kept.png", "kept");
  const std::string kept = folder_ / "kept.png";
  const std::string one = folder_ / "one.tfp";
  const Refusal refusals[] = {
      {"a line that does not parse",
       {"sheet", folder_ / "bad.tfp", kept},
       1,
       HasSubstr("bad.tfp\" の 9 行目の 2 番目の項目: 'zz' は整数ではありません")},
      {"more than 10,000 sets",
       {"sheet", folder_ / "many.tfp", kept},
       1,
       HasSubstr(
           "パレットのカラーセットが 10001 個あります。シートにできるのは 10,000 個までです")},
      {"a sheet above 256 MiB",
       {"sheet", "--cell", "4096", folder_ / "sixteen.tfp", kept},
       1,
       HasSubstr("シートの画像が 32840 × 8268 ピクセルになり、256 MiB を超えます")},
      {"a picture that is not one",
       {"sheet", "--picture", folder_ / "text.png", one, kept},
       1,
       HasSubstr("text.png")},
      {"an unknown vision",
       {"sheet", "--vision", "mono", one, kept},
       2,
       HasSubstr("'mono' は色覚の種類ではありません")},
      {"a column count of 0",
       {"sheet", "--columns", "0", one, kept},
       2,
       HasSubstr("'0' は 1 から 1000 までの整数ではありません")},
  };
  ExpectRefusals(kJapanese, refusals, [&kept] { EXPECT_EQ(ReadFileForTest(kept), "kept"); });
}

// A sheet written over one of its own inputs would replace a palette or a picture with a PNG.
TEST_F(SheetCommandTest, AnOutputThatIsOneOfTheInputsIsRefused) {
  const std::string one = folder_ / "one.tfp";
  const std::string blocks = folder_ / "blocks.png";
  const std::string link = folder_ / "link.png";
  std::filesystem::create_symlink(one, link);
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string output;
    std::string input;
  };
  const Case cases[] = {
      {"the palette", {"sheet", one, one}, one, one},
      {"the palette through a link", {"sheet", one, link}, link, one},
      {"the shading picture", {"sheet", "--picture", blocks, one, blocks}, blocks, blocks},
      {"the line art", {"sheet", "--line-art", blocks, one, blocks}, blocks, blocks},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string palette = ReadFileForTest(one);
    const std::string picture = ReadFileForTest(blocks);
    const CliResult result = RunCli(c.arguments);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "tintfolio-cli: ファイル \"" + c.output +
                              "\" には書き出せません。読み込むファイル \"" + c.input +
                              "\" と同じファイルです。\n");
    EXPECT_EQ(ReadFileForTest(one), palette);
    EXPECT_EQ(ReadFileForTest(blocks), picture);
  }
}

TEST_F(SheetCommandTest, SpeaksEnglishInAnEnglishLocale) {
  WriteFileForTest(folder_ / "empty.tfp", PaletteOf({}));
  const CliResult result =
      RunCliWithLanguage(kEnglish, {"sheet", folder_ / "empty.tfp", folder_ / "out.png"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "tintfolio-cli: The palette holds no color sets\n");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "out.png"));
}

}  // namespace
}  // namespace tintfolio
