#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "palette/palette_file.h"
#include "picture/character_picture.h"
#include "picture/png_file.h"
#include "tests/cli/run_cli.h"
#include "tests/support/temp_folder.h"

namespace tintfolio {
namespace {

using testing::HasSubstr;

const std::string kCharacter = TINTFOLIO_EXAMPLE_CHARACTER;
const std::string kFlats = kCharacter + "/flats.png";
const std::string kShading = kCharacter + "/shading.png";
const std::string kLineArt = kCharacter + "/line-art.png";
const std::string kPalette = kCharacter + "/character.tfp";
const TColor kHair = MakeColor(0x64, 0x46, 0x82);

std::vector<std::string> RenderArguments(const std::vector<std::string>& options,
                                         const std::string& output) {
  std::vector<std::string> arguments{"render", "--flats",    kFlats,  "--shading",
                                     kShading, "--line-art", kLineArt};
  arguments.insert(arguments.end(), options.begin(), options.end());
  arguments.push_back(kPalette);
  arguments.push_back(output);
  return arguments;
}

class RenderCommandTest : public testing::Test {
 protected:
  std::string Render(const std::vector<std::string>& options, const std::string& name) {
    const CliResult result = RunCli(RenderArguments(options, folder_ / name));
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out + result.err, "");
    return ReadFileForTest(folder_ / name);
  }

  TempFolder folder_;
};

TEST_F(RenderCommandTest, WritesWhatThePaintedCharacterIsAsPng) {
  const CharacterPictures pictures = ReadCharacterPictures(kFlats, kShading, kLineArt);
  const CharacterComposer composer(pictures, ShadingThresholds{0.25, 0.75}, false);
  const PaletteFile palette = OpenPaletteFile(kPalette);
  const CharacterOptions options{{0.25, 0.75}, false, true, ColorVision::kDeutan};
  SavePng(folder_ / "expected.png",
          PaintCharacter(composer, ParseListLines(palette.lines), palette.background, options));
  const bool same = Render({"--lower", "0.25", "--upper", "0.75", "--hard", "--vision", "deutan"},
                           "out.png") == ReadFileForTest(folder_ / "expected.png");
  EXPECT_TRUE(same);
}

TEST_F(RenderCommandTest, AnAssignedSetRecoloursOnlyItsPart) {
  const std::string before = Render({}, "before.png");
  const std::string byName = Render({"--assign", "#644682=葉"}, "by-name.png");
  EXPECT_EQ(Render({"--assign", "644682=5"}, "by-index.png"), byName);
  const QImage was = QImage::fromData(QByteArray::fromStdString(before));
  const QImage is = QImage::fromData(QByteArray::fromStdString(byName));
  const CharacterParts parts = FindCharacterParts(QImage(QString::fromStdString(kFlats)));
  int changed = 0;
  for (int y = 0; y < was.height(); ++y) {
    for (int x = 0; x < was.width(); ++x) {
      const std::uint8_t part = parts.partOf[static_cast<std::size_t>(y * was.width() + x)];
      const bool hair = part != kNoPart && parts.parts[part].flat == kHair;
      if (!hair) {
        ASSERT_EQ(was.pixel(x, y), is.pixel(x, y)) << x << ", " << y;
      }
      changed += hair && was.pixel(x, y) != is.pixel(x, y) ? 1 : 0;
    }
  }
  EXPECT_GT(changed, 10'000);
}

TEST_F(RenderCommandTest, RefusesWhatItCannotPaintAndLeavesTheOutputAsItWas) {
  QImage large(4097, 2048, QImage::Format_ARGB32);
  large.fill(Qt::transparent);
  ASSERT_TRUE(large.save(QString::fromStdString(folder_ / "large.png")));
  ASSERT_TRUE(QImage(kShading.c_str())
                  .copy(0, 0, 100, 100)
                  .save(QString::fromStdString(folder_ / "small.png")));
  WriteFileForTest(folder_ / "kept.png", "kept");
  const std::string kept = folder_ / "kept.png";
  const auto render = [&](std::vector<std::string> options) {
    return RenderArguments(options, kept);
  };
  const Refusal refusals[] = {
      {"flats over the limits",
       {"render", "--flats", folder_ / "large.png", kPalette, kept},
       1,
       HasSubstr("The flats picture is 4097 × 2048 pixels; a character has at most 8,388,608 "
                 "pixels (such as 4096 × 2048)")},
      {"a shading picture of another size",
       {"render", "--flats", kFlats, "--shading", folder_ / "small.png", kPalette, kept},
       1,
       HasSubstr("The shading picture is 100 × 100 pixels, the flats 256 × 256; they must be of "
                 "one size")},
      {"no part of that colour", render({"--assign", "#000000=0"}), 1,
       HasSubstr("'#000000' is no part's color in the flats picture; its parts: #F0BE50 #644682 "
                 "#F0D0B8 #3C78BE #D25050")},
      {"no set of that name or index", render({"--assign", "#644682=6"}), 1,
       HasSubstr("'6' names no color set of the palette, by name or index")},
      {"no part and set", render({"--assign", "#644682"}), 2,
       HasSubstr("'#644682' is not of the form PART=SET")},
      {"the output is the flats",
       {"render", "--flats", kFlats, kPalette, kFlats},
       1,
       HasSubstr("flats.png")},
  };
  ExpectRefusals(kEnglish, refusals, [&kept] { EXPECT_EQ(ReadFileForTest(kept), "kept"); });
}

}  // namespace
}  // namespace tintfolio
