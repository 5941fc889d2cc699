// The character mode: the example character opened in the window, a part given another colour
// set by a click and a choice in the list, the current set's parts following the tone editor,
// and the picture saved as the core paints it.

#include "editor/panels/character_window.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QToolButton>
#include <string>

#include "editor/model/edit_history.h"
#include "editor/panels/preview_panel.h"
#include "editor/widgets/character_view.h"
#include "palette/palette_file.h"
#include "picture/character_picture.h"
#include "picture/png_file.h"
#include "tests/editor/window/palette_fixture.h"

namespace tintfolio {
namespace {

const std::string kCharacter = TINTFOLIO_EXAMPLE_CHARACTER;
const TColor kHair = MakeColor(0x64, 0x46, 0x82);
constexpr int kHairSet = 1;  // 髪
constexpr int kLeafSet = 5;  // 葉

class CharacterWindowTest : public PaletteTest {
 protected:
  CharacterWindowTest() {
    SetItems(OpenPaletteFile(kCharacter + "/character.tfp").lines);
    for (const char* name : {"flats.png", "shading.png", "line-art.png"}) {
      AnswerOpen(kCharacter + "/" + name);
    }
    Trigger("openCharacterAction");
    ProcessEvents();
  }

  CharacterWindow* Character() const { return Find<CharacterWindow>("characterWindow"); }
  const QImage& Picture() const { return Character()->picture(); }

  // The character as the core paints it with the list's colour sets and the preview's options.
  QImage PaintedByTheCore() {
    const SheetOptions painting = window->findChild<PreviewPanel*>()->PaintingOptions();
    const CharacterComposer composer(Pictures(), painting.thresholds, painting.soft);
    return PaintCharacter(composer, ParseListLines(Items()), editor().background(),
                          {painting.thresholds, painting.soft, painting.inColor, painting.vision});
  }

  static CharacterPictures Pictures() {
    return ReadCharacterPictures(kCharacter + "/flats.png", kCharacter + "/shading.png",
                                 kCharacter + "/line-art.png");
  }

  // Clicks the picture where it shows the pixel, fitted into the view.
  void ClickPixel(QPoint pixel) {
    auto* view = Character()->findChild<CharacterView*>();
    const QSize size = Picture().size().scaled(view->size(), Qt::KeepAspectRatio);
    const QPoint origin((view->width() - size.width()) / 2, (view->height() - size.height()) / 2);
    const QPoint at(origin.x() + (pixel.x() * size.width() + size.width() / 2) / Picture().width(),
                    origin.y() + (pixel.y() * size.height()) / Picture().height());
    QTest::mouseClick(view, Qt::LeftButton, {}, at);
    ProcessEvents();
  }

  // Whether each pixel of the picture is of the hair.
  std::vector<bool> HairPixels() const {
    const CharacterParts parts = FindCharacterParts(Pictures().flats);
    std::vector<bool> hair;
    for (const std::uint8_t part : parts.partOf) {
      hair.push_back(part != kNoPart && parts.parts[part].flat == kHair);
    }
    return hair;
  }

  // How many hair pixels changed between the pictures; raises a test failure for any other.
  int ChangedHairPixels(const QImage& before, const QImage& after) const {
    const std::vector<bool> hair = HairPixels();
    int changed = 0;
    for (int y = 0; y < before.height(); ++y) {
      for (int x = 0; x < before.width(); ++x) {
        const bool differs = before.pixel(x, y) != after.pixel(x, y);
        if (!hair[static_cast<std::size_t>(y * before.width() + x)]) {
          EXPECT_FALSE(differs) << x << ", " << y;
          if (differs) return -1;
        }
        changed += differs ? 1 : 0;
      }
    }
    return changed;
  }
};

TEST_F(CharacterWindowTest, OpensTheCharacterWithEveryPartInItsSet) {
  EXPECT_TRUE(Character()->isVisible());
  EXPECT_EQ(Picture().convertToFormat(QImage::Format_RGB32), PaintedByTheCore());
}

TEST_F(CharacterWindowTest, AClickedPartTakesTheSetChosenInTheListAsOneStep) {
  const QImage before = Picture().copy();
  ClickPixel({128, 30});
  ASSERT_GE(Character()->selectedPart(), 0);
  ClickItem(kLeafSet);
  ProcessEvents();
  EXPECT_EQ(ParseColorSet(Items()[kLeafSet]).parts, std::vector<TColor>{kHair});
  EXPECT_GT(ChangedHairPixels(before, Picture()), 10'000);
  EXPECT_EQ(Picture().convertToFormat(QImage::Format_RGB32), PaintedByTheCore());
  window->history().stack().undo();
  ProcessEvents();
  EXPECT_TRUE(ParseColorSet(Items()[kLeafSet]).parts.empty());
  EXPECT_EQ(Picture(), before);
}

TEST_F(CharacterWindowTest, TheCurrentSetsPartsFollowTheToneEditor) {
  ClickItem(kHairSet);
  ProcessEvents();
  const QImage before = Picture().copy();
  editor().SetParameter(ToneParameter::kSurfaceHue, 200.0f);
  EXPECT_GT(ChangedHairPixels(before, Picture()), 10'000);
}

TEST_F(CharacterWindowTest, SavesThePictureAsTheCoreWritesIt) {
  AnswerSave(folder / "character.png");
  Character()->findChild<QToolButton*>("saveCharacterPictureButton")->click();
  SavePng(folder / "expected.png", PaintedByTheCore());
  EXPECT_TRUE(ReadFileForTest(folder / "character.png") ==
              ReadFileForTest(folder / "expected.png"));
}

}  // namespace
}  // namespace tintfolio
