/*
 * Checks how preset texts are parsed, how the preset box offers and draws them, and what choosing
 * one does to the model. Each preset text holds two percentages and a name; the box turns the
 * percentages into the ratios it emits and into two grey swatches. A preset counts as chosen only
 * when the user picks it, so the tests use arrow keys where a signal is expected and
 * setCurrentIndex where none is. The last test follows a choice through the panel to the
 * parameters, the tones and the sliders.
 */
#include "editor/widgets/weight_preset_box.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "editor/panels/tone_controls.h"
#include "editor/widgets/tone_slider.h"
#include "tests/editor/pixel.h"
#include "tests/editor/widgets/paint_events.h"
#include "tests/editor/widgets/panel_under_test.h"

namespace tintfolio {
namespace {

TEST(ParsePresetTest, ReadsTwoPercentagesAndAName) {
  struct Case {
    const char* name;
    const char* text;
    float first;
    float second;
    const char* presetName;
  };
  // Percentages are read as whole numbers and divided by 100. Reading stops at the first character
  // that is not a digit, so 8e1 gives 8 and thus 0.08. Runs of commas count as one, so a field
  // cannot be left empty in the middle, while fields missing at the end become 0 or an empty name.
  // Too large a number stops at 2147483647, which gives 21474836.47.
  const Case cases[] = {
      {"a preset", "90,90,軽く", 0.9f, 0.9f, "軽く"},
      {"the longest preset", "85,90,軽く(ギャルゲ調肌A)", 0.85f, 0.9f, "軽く(ギャルゲ調肌A)"},
      {"leading commas are skipped", ",,70,50,普通C", 0.7f, 0.5f, "普通C"},
      {"commas in a row are one separator", "60,,,45,,重くC", 0.6f, 0.45f, "重くC"},
      {"the name ends at the next comma", "40,50,はっきりA,extra", 0.4f, 0.5f, "はっきりA"},
      {"blanks and signs", " -5, +20,x", -0.05f, 0.2f, "x"},
      {"digits up to the first non-digit", "65%,8e1,y", 0.65f, 0.08f, "y"},
      {"no digits read as zero", "ab,12,z", 0, 0.12f, "z"},
      {"missing fields", "80", 0.8f, 0, ""},
      {"nothing at all", "", 0, 0, ""},
      {"beyond 32 bits saturates", "99999999999,1,big", 21474836.47f, 0.01f, "big"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Preset preset = ParsePreset(QString::fromUtf8(c.text));
    EXPECT_EQ(preset.first, c.first);
    EXPECT_EQ(preset.second, c.second);
    EXPECT_EQ(preset.name, QString::fromUtf8(c.presetName));
  }
}

// A shown preset box on its own, 185 x 24 as the window places it.
class WeightPresetBoxTest : public testing::Test {
 protected:
  WeightPresetBoxTest() : box(new WeightPresetBox(&parent)) {
    parent.resize(200, 40);
    box->setGeometry(0, 0, 185, 24);
    parent.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&parent));
    Settle();
  }

  // Chooses an item as a user does, with the arrow keys on the closed box.
  void Choose(int index) {
    // The box starts on the neighbour above the wanted item and moves down. Item 0 has none above
    // it, so it is reached from item 1 with the up key.
    const bool down = index > 0;
    box->setCurrentIndex(down ? index - 1 : 1);
    box->setFocus();
    QTest::keyClick(box, down ? Qt::Key_Down : Qt::Key_Up);
    // A failure here leaves only this helper, not the test that called it.
    ASSERT_EQ(box->currentIndex(), index);
  }

  QImage DrawnItem(int index) {
    QImage item(185, 24, QImage::Format_RGB888);
    // Magenta marks what DrawItem leaves unpainted: such a pixel differs from the button face and
    // counts as ink.
    item.fill(Qt::magenta);
    QPainter painter(&item);
    box->DrawItem(painter, index, item.rect());
    // The painter must let go of the image before it is returned and read.
    painter.end();
    return item;
  }

  TColor ButtonFace() const {
    const QColor face = box->palette().color(QPalette::Button);
    return MakeColor(face.red(), face.green(), face.blue());
  }

  // The leftmost column at or after `from` that holds anything but the button face.
  int FirstInkColumn(const QImage& item, int from) const {
    for (int x = from; x < item.width(); ++x) {
      for (int y = 0; y < item.height(); ++y) {
        if (PixelAt(item, x, y) != ButtonFace()) return x;
      }
    }
    return -1;
  }

  QWidget parent;
  WeightPresetBox* box;
};

TEST_F(WeightPresetBoxTest, OffersFourteenItemsAndStartsOnCustom) {
  ASSERT_EQ(box->count(), 14);
  EXPECT_EQ(box->currentIndex(), 0);
  EXPECT_EQ(box->currentText(), QStringLiteral("カスタム"));
  EXPECT_EQ(box->itemText(11), QStringLiteral("60,45,重くC"));
  EXPECT_EQ(box->itemText(13), QStringLiteral("80,40,はっきりB"));
  // Two of the fourteen items do not fit into the open list, so it has to scroll.
  EXPECT_EQ(box->maxVisibleItems(), 12);
  EXPECT_EQ(box->view()->sizeHintForRow(0), 24);
}

TEST_F(WeightPresetBoxTest, ChoosingAPresetEmitsItsRatiosOnce) {
  struct Case {
    const char* name;
    int index;
    float shadowRatio;
    float shadeRatio;
  };
  const Case cases[] = {{"the first preset", 1, 0.9f, 0.9f},
                        {"a heavy preset", 11, 0.6f, 0.45f},
                        {"the last preset", 13, 0.8f, 0.4f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QSignalSpy chosen(box, &WeightPresetBox::ratiosChosen);
    Choose(c.index);
    // Choose first selects the neighbouring item by program. A count of one shows that this step
    // emits nothing and only the key press does.
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toFloat(), c.shadowRatio);
    EXPECT_EQ(chosen.at(0).at(1).toFloat(), c.shadeRatio);
  }
}

TEST_F(WeightPresetBoxTest, ChoosingCustomEmitsNothing) {
  QSignalSpy chosen(box, &WeightPresetBox::ratiosChosen);
  Choose(0);
  EXPECT_EQ(chosen.count(), 0);
}

TEST_F(WeightPresetBoxTest, ShowCustomSelectsTheCustomItemWithoutChoosingIt) {
  // Starting from a real preset makes the move to the custom item an actual change of index, which
  // still must not count as a choice.
  box->setCurrentIndex(11);
  QSignalSpy chosen(box, &WeightPresetBox::ratiosChosen);
  QSignalSpy activated(box, &QComboBox::activated);
  box->ShowCustom();
  EXPECT_EQ(box->currentIndex(), WeightPresetBox::kCustomPreset);
  EXPECT_EQ(chosen.count(), 0);
  EXPECT_EQ(activated.count(), 0);
}

TEST_F(WeightPresetBoxTest, ItemsShowTwoGreySwatchesAndTheName) {
  // The first grey is 255 times the first ratio, the second is that times the second ratio as
  // well, both rounded. For 60,45 that is 153 and 0.6 * 0.45 * 255 = 68.85, so 69. Entry 0 only
  // fills the place of the custom item, which has no swatches.
  const int greys[14][2] = {{0, 0},     {229, 207}, {217, 195}, {204, 163}, {204, 153},
                            {178, 125}, {178, 89},  {166, 149}, {166, 133}, {166, 99},
                            {153, 107}, {153, 69},  {102, 51},  {204, 82}};
  for (int index = 1; index < 14; ++index) {
    SCOPED_TRACE(box->itemText(index).toStdString());
    const QImage item = DrawnItem(index);
    const TColor first = GreyColor(greys[index][0]);
    const TColor second = GreyColor(greys[index][1]);
    // The probes sit at the edges: the first swatch spans columns 3 to 20, the second starts at 21
    // and ends at 37, and both cover rows 3 to 20. The points in the loop below lie just outside.
    EXPECT_EQ(PixelAt(item, 3, 3), first);
    EXPECT_EQ(PixelAt(item, 20, 20), first);
    EXPECT_EQ(PixelAt(item, 21, 3), second);
    EXPECT_EQ(PixelAt(item, 37, 20), second);
    for (const QPoint face : {QPoint(2, 3), QPoint(3, 21), QPoint(38, 3), QPoint(0, 0)}) {
      EXPECT_EQ(PixelAt(item, face.x(), face.y()), ButtonFace()) << face.x() << "," << face.y();
    }
    // The search starts behind the swatches. Glyph shapes depend on the font, so the name's first
    // ink may fall anywhere from column 44 to 49.
    EXPECT_GE(FirstInkColumn(item, 38), 44);
    EXPECT_LT(FirstInkColumn(item, 38), 50);
  }
}

TEST_F(WeightPresetBoxTest, CustomItemShowsItsTextWithoutSwatches) {
  const QImage item = DrawnItem(0);
  EXPECT_EQ(PixelAt(item, 0, 0), ButtonFace());
  // With no swatches to make room for, the text starts near the left edge, in columns 3 to 7.
  EXPECT_GE(FirstInkColumn(item, 0), 3);
  EXPECT_LT(FirstInkColumn(item, 0), 8);
  EXPECT_EQ(PixelAt(item, 3, 21), ButtonFace());
}

// How the window wires the preset box to the model.
using WeightPresetsInWindowTest = PanelTest<ToneControls>;

TEST_F(WeightPresetsInWindowTest, ChoosingAPresetSetsTheRatiosOnTheirSlidersAndLeavesTheDocument) {
  auto* box = Find<WeightPresetBox>("weightPresetBox");
  // Item 10 is only the place to start from; the key press then chooses item 11, which is 60,45.
  box->setCurrentIndex(10);
  box->setFocus();
  QTest::keyClick(box, Qt::Key_Down);
  EXPECT_EQ(editor.params().shadowYRatio, 0.6f);
  EXPECT_EQ(editor.params().shadeYRatio, 0.45f);
  EXPECT_EQ(editor.schemeSlots()[0].params.shadowYRatio, 0.6f);
  EXPECT_EQ(editor.tones().greys[kSurface], GreyColor(UnitToLevel(0.95f)));
  // The ratios build on each other: the shadow is 0.95 * 0.6 = 0.57 of full luminance, and the
  // shade is 0.57 * 0.45 = 0.2565.
  EXPECT_EQ(editor.tones().greys[kShadow], GreyColor(UnitToLevel(0.57)));
  EXPECT_EQ(editor.tones().greys[kShade], GreyColor(UnitToLevel(0.2565)));
  EXPECT_EQ(Find<ToneSlider>("shadowLuminanceSlider")->value(), 0.6f);
  EXPECT_EQ(Find<ToneSlider>("shadeLuminanceSlider")->value(), 0.45f);
  // The parameters and the first scheme slot have changed by now, yet this alone must not mark the
  // document as modified.
  EXPECT_FALSE(document.modified());
}

}  // namespace
}  // namespace tintfolio
