#include <gtest/gtest.h>

#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "editor/pictures/strip_picture.h"
#include "resources/pictures.h"
#include "tests/editor/window/editor_fixture.h"

namespace tintfolio {
namespace {

constexpr TColor kWindowColor = 0xD6D6D6;
constexpr TColor kMarkerTip = GreyColor(89);
constexpr int kMarkerTop = 6;

class SliderStripsTest : public EditorTest {
 protected:
  static void Press(PaintBox* strip, int x) {
    QTest::mousePress(strip, Qt::LeftButton, Qt::NoModifier, QPoint(x, 5));
  }
  // Qt 6's QTest::mouseMove carries no held button, so the move is sent by hand.
  static void DragTo(PaintBox* strip, int x) {
    const QPointF at(x, 5);
    QMouseEvent move(QEvent::MouseMove, at, strip->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(strip, &move);
  }
  static void Release(PaintBox* strip, int x) {
    QTest::mouseRelease(strip, Qt::LeftButton, Qt::NoModifier, QPoint(x, 5));
  }
  // The strip column of the marker's tip, or -1 when no tip is drawn.
  static int MarkerTipColumn(const PaintBox* strip) {
    for (int x = 0; x < strip->width(); ++x) {
      if (PixelAt(strip->surface(), x, kMarkerTop) == kMarkerTip) return x;
    }
    return -1;
  }
  static bool MarkerRowsAreBare(const PaintBox* strip) {
    for (int y = kMarkerTop; y < kMarkerTop + 8; ++y) {
      for (int x = 0; x < strip->width(); ++x) {
        if (PixelAt(strip->surface(), x, y) != kWindowColor) return false;
      }
    }
    return true;
  }
};

TEST_F(SliderStripsTest, StartsWithEveryStripAndLabelPainted) {
  const char* labels[] = {"95.00%", "0.00",    "100.00%", "-25.00%", "0.00",
                          "0.00%",  "-25.00%", "0.00",    "0.00%"};
  const int tips[] = {4 + 120, 4, 4 + 127, 4 + 95, 4 + 63, 4 + 63, 4 + 95, 4 + 63, 4 + 63};
  for (int tag = 0; tag < 9; ++tag) {
    SCOPED_TRACE(tag);
    EXPECT_EQ(form->strips[tag]->tag(), tag);
    EXPECT_EQ(form->stripLabels[tag]->text(), QString::fromUtf8(labels[tag]));
    EXPECT_EQ(MarkerTipColumn(form->strips[tag]), tips[tag]);
  }
}

TEST_F(SliderStripsTest, PressSetsTheValueUnderThePointerAndItsLabel) {
  struct Case {
    const char* name;
    PaintBox* TForm1::*strip;
    int x;
    float TForm1::*value;
    float expected;
    const char* label;
    int tip;
  };
  const Case cases[] = {
      {"column 4 is the minimum", &TForm1::pbY1, 4, &TForm1::surfaceY, 0, "0.00%", 4},
      {"column 131 is the maximum", &TForm1::pbY1, 131, &TForm1::surfaceY, 1, "100.00%", 131},
      {"column 2 clamps to the minimum", &TForm1::pbH1, 2, &TForm1::surfaceHue, 0, "0.00", 4},
      {"beyond the right end", &TForm1::pbH1, 134, &TForm1::surfaceHue, 360, "360.00", 131},
      {"shadow hue offset at column 67", &TForm1::pbH2, 67, &TForm1::shadowHueOffset, -1.41732287f,
       "-1.42", 66},
      {"shadow ratio 1 darkens by minus zero", &TForm1::pbY2, 131, &TForm1::shadowYRatio, 1,
       "-0.00%", 131},
      {"shade ratio at the minimum", &TForm1::pbY3, 4, &TForm1::shadeYRatio, 0, "-100.00%", 4},
      {"surface saturation at the minimum", &TForm1::pbS1, 4, &TForm1::surfaceSat, 0, "0.00%", 4},
      {"shadow saturation at the maximum", &TForm1::pbS2, 131, &TForm1::shadowSatOffset, 1,
       "+100.00%", 131},
      {"shade saturation at the minimum", &TForm1::pbS3, 4, &TForm1::shadeSatOffset, -1, "-100.00%",
       4},
      {"shade hue offset at the maximum", &TForm1::pbH3, 131, &TForm1::shadeHueOffset, 180,
       "+180.00", 131},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PaintBox* strip = form.get()->*c.strip;
    Press(strip, c.x);
    EXPECT_TRUE(form->dragging);
    EXPECT_EQ(form.get()->*c.value, c.expected);
    EXPECT_EQ(form->stripLabels[strip->tag()]->text(), QString::fromUtf8(c.label));
    EXPECT_EQ(MarkerTipColumn(strip), c.tip);
    EXPECT_EQ(form->slots[0].params, form->CurrentParams());
    Release(strip, c.x);
    EXPECT_FALSE(form->dragging);
  }
}

TEST_F(SliderStripsTest, PressAtColumnZeroKeepsTheValueButRecomputesTheTones) {
  form->surfaceY = 0.5f;
  Press(form->pbY1, 0);
  EXPECT_EQ(form->surfaceY, 0.5f);
  EXPECT_EQ(form->lY1->text(), QStringLiteral("50.00%"));
  EXPECT_EQ(form->pY1->color(), GreyColor(128));
  EXPECT_EQ(MarkerTipColumn(form->pbY1), 4 + 63);
}

TEST_F(SliderStripsTest, DragPastBothEndsClampsRightAndKeepsTheLastValueLeft) {
  Press(form->pbH1, 60);
  DragTo(form->pbH1, 300);
  EXPECT_EQ(form->surfaceHue, 360.0f);
  EXPECT_EQ(form->lH1->text(), QStringLiteral("360.00"));
  DragTo(form->pbH1, 70);
  EXPECT_EQ(form->surfaceHue, 187.086609f);
  const TColor swatch = form->pC1->color();
  DragTo(form->pbH1, -30);
  EXPECT_EQ(form->surfaceHue, 187.086609f);
  Release(form->pbH1, -30);
  EXPECT_FALSE(form->dragging);
  EXPECT_EQ(form->surfaceHue, 187.086609f);
  EXPECT_EQ(form->pC1->color(), swatch);
  EXPECT_EQ(form->lH1->text(), QStringLiteral("187.09"));
}

TEST_F(SliderStripsTest, MovesWithoutAPressedButtonChangeNothing) {
  DragTo(form->pbY1, 4);
  EXPECT_EQ(form->surfaceY, 0.95f);
  EXPECT_EQ(form->lY1->text(), QStringLiteral("95.00%"));
}

TEST_F(SliderStripsTest, DraggingTheSurfaceHueRecolorsTheSaturationBarButNotItsMarker) {
  const QImage before = form->pbS1->surface();
  Press(form->pbH1, 50);
  for (const int x : {50, 90, 120}) {
    SCOPED_TRACE(x);
    DragTo(form->pbH1, x);
    const QImage expected = SatBarPicture(form->surfaceHue);
    const QImage shown = form->pbS1->surface();
    EXPECT_EQ(shown.copy(4, 0, 127, 6).convertToFormat(QImage::Format_RGB888), expected);
    EXPECT_EQ(shown.copy(0, kMarkerTop, 135, 18), before.copy(0, kMarkerTop, 135, 18));
    EXPECT_EQ(form->satBarBitmap, expected);
  }
  Release(form->pbH1, 120);
}

TEST_F(SliderStripsTest, PressOnALuminanceRatioSelectsCustomWithoutTheChangeReaction) {
  struct Case {
    const char* name;
    PaintBox* TForm1::*strip;
    int expectedIndex;
  };
  const Case cases[] = {{"shadow ratio", &TForm1::pbY2, 0},
                        {"shade ratio", &TForm1::pbY3, 0},
                        {"surface luminance leaves the preset", &TForm1::pbY1, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form->ComboBox1->setCurrentIndex(11);
    QSignalSpy activated(form->ComboBox1, &QComboBox::activated);
    Press(form.get()->*c.strip, 0);
    Release(form.get()->*c.strip, 0);
    EXPECT_EQ(form->ComboBox1->currentIndex(), c.expectedIndex);
    EXPECT_EQ(activated.count(), 0);
    EXPECT_EQ(form->shadowYRatio, 0.75f);
    EXPECT_EQ(form->shadeYRatio, 0.75f);
  }
}

TEST_F(SliderStripsTest, WithTheWheelShownHueAndSaturationStripsOnlyDerive) {
  form->sbMap->setChecked(true);
  const QImage before = form->pbS2->surface();
  form->shadowSatOffset = 0.5f;
  form->PaintSlider(*form->pbS2, 100);
  EXPECT_EQ(form->shadowSatOffset, 0.5f);
  EXPECT_EQ(form->pbS2->surface(), before);
  EXPECT_EQ(form->lS2->text(), QStringLiteral("0.00%"));
  EXPECT_EQ(form->slots[0].params.shadowSatOffset, 0.5f);

  form->PaintSlider(*form->pbY1, 4);
  EXPECT_EQ(form->surfaceY, 0.0f);
  EXPECT_EQ(MarkerTipColumn(form->pbY1), 4);
}

TEST_F(SliderStripsTest, DeferredRepaintLeavesTheTonesToTheCaller) {
  form->deferToneUpdate = true;
  form->PaintSlider(*form->pbY1, 4);
  EXPECT_EQ(form->surfaceY, 0.0f);
  EXPECT_EQ(form->lY1->text(), QStringLiteral("0.00%"));
  EXPECT_EQ(form->pY1->color(), GreyColor(242));
  EXPECT_EQ(form->slots[0].params.surfaceY, 0.95f);
}

TEST_F(SliderStripsTest, OutOfRangeValuesShowTheirNumberAndAMarkerOffTheStrip) {
  form->shadowHueOffset = 400;
  form->PaintSlider(*form->pbH2, -1);
  EXPECT_EQ(form->lH2->text(), QStringLiteral("+400.00"));
  EXPECT_TRUE(MarkerRowsAreBare(form->pbH2));
  EXPECT_EQ(form->shadowHueOffset, 400.0f);
}

}  // namespace
}  // namespace tintfolio
