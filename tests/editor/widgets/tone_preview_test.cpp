/*
 * Compares what the tone preview shows with pictures blended separately from the same tones,
 * background and masks, as whole images or at single pixels. Some tests build a preview by hand to
 * control its size or the moment it is shown; the others start from a shown 160 x 160 preview or
 * from the panel that holds one. In a shown preview, a change of options, tones or background is
 * expected in the composed picture as soon as the call returns, while the painted widget is looked
 * at after Settle. Whole-image comparisons need both sides in one pixel format, hence the
 * conversions to RGB32.
 */
#include "editor/widgets/tone_preview.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QTest>

#include "editor/model/tone_editor.h"
#include "editor/panels/preview_panel.h"
#include "editor/widgets/scheme_palette_view.h"
#include "picture/preview_blend.h"
#include "resources/pictures.h"
#include "tests/editor/pixel.h"
#include "tests/editor/widgets/paint_events.h"
#include "tests/editor/widgets/panel_under_test.h"

namespace tintfolio {
namespace {

// Pixels where, with the hard masks, one tone shows alone.
constexpr QPoint kSurfacePoint(59, 53);
constexpr QPoint kShadowPoint(60, 140);
constexpr QPoint kShadePoint(130, 130);
constexpr QPoint kOutsidePoint(2, 2);

// These numbers select a picture in PreviewMaskPicture. Surface and shadow each have a hard and a
// soft mask, while the shade has a single mask for both, so switching the gradient swaps two masks
// out of three.
constexpr int kHardSurfaceMask = 0;
constexpr int kHardShadowMask = 1;
constexpr int kShadeMask = 2;
constexpr int kSoftSurfaceMask = 3;
constexpr int kSoftShadowMask = 4;

// The six tones differ from one another and from the silver background, grey 192, so a single
// pixel tells both which tone was laid there and whether the color or the grey set was used.
const ToneColors kTones = {
    .colors = {MakeColor(252, 237, 237), MakeColor(255, 150, 150), MakeColor(252, 86, 86)},
    .greys = {GreyColor(201), GreyColor(151), GreyColor(101)}};

// The preview of `tones` as the blend lays them through the given masks.
QImage Blend(TColor background, const std::array<TColor, 3>& tones, int surfaceMask,
             int shadowMask) {
  // No side is given here, so the masks come in their default size. Comparing the result with a
  // preview therefore also requires the preview's picture to have that size, which is why the
  // tests that use Blend keep to 160 x 160.
  const PreviewMask shade(PreviewMaskPicture(kShadeMask));
  const PreviewMask shadow(PreviewMaskPicture(shadowMask));
  const PreviewMask surface(PreviewMaskPicture(surfaceMask));
  QImage picture;
  // The layers go in from shade to shadow to surface. The surface is the last one laid, so it must
  // stay last here for the expected picture to match.
  BlendPreview(background, {tones[kShade], shade}, {tones[kShadow], shadow},
               {tones[kSurface], surface}, picture);
  return picture;
}

// The soft-edged preview of kTones on silver, drawn for a square of `side`.
QImage SoftBlendOfSide(int side) {
  // All three masks are drawn for the same side, so they cover each other exactly. A mask of
  // another size would no longer line up with the other two.
  const PreviewMask shade(PreviewMaskPicture(kShadeMask, side));
  const PreviewMask shadow(PreviewMaskPicture(kSoftShadowMask, side));
  const PreviewMask surface(PreviewMaskPicture(kSoftSurfaceMask, side));
  QImage picture;
  BlendPreview(GreyColor(192), {kTones.colors[kShade], shade}, {kTones.colors[kShadow], shadow},
               {kTones.colors[kSurface], surface}, picture);
  return picture;
}

TEST(TonePreviewSizeTest, AsksALayoutForItsDefaultSizeAndGrowsBothWays) {
  TonePreview preview(nullptr);
  EXPECT_EQ(preview.sizeHint(), QSize(160, 160));
  EXPECT_EQ(preview.minimumSizeHint(), QSize(160, 160));
  EXPECT_EQ(preview.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
  EXPECT_EQ(preview.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
}

// However a layout shapes it, the sphere is blended anew through masks drawn for the largest
// square centred in the preview, the preview background round it.
TEST(TonePreviewSizeTest, BlendsTheSphereForTheLargestCentredSquare) {
  struct Case {
    const char* name;
    QSize size;
    QRect square;
  };
  // The side of the square is the smaller of width and height, and the rest is split evenly. For
  // 400 x 320 the side is 320 and the left edge is (400 - 320) / 2 = 40; for 250 x 300 the side is
  // 250 and the top edge is (300 - 250) / 2 = 25.
  const Case cases[] = {
      {"the default size", {160, 160}, {0, 0, 160, 160}},
      {"twice the side", {320, 320}, {0, 0, 320, 320}},
      {"wider than tall", {400, 320}, {40, 0, 320, 320}},
      {"taller than wide", {250, 300}, {0, 25, 250, 250}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget parent;
    // The parent owns the preview and deletes it at the end of each pass, so every case starts
    // from a new widget.
    auto* preview = new TonePreview(&parent);
    parent.resize(c.size);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    preview->SetTones(kTones);
    // The tones are set before the final size, so the resize itself has to bring about the new
    // blend; no later call would do it.
    preview->setGeometry({{0, 0}, c.size});
    Settle();

    const QImage& shown = preview->picture();
    ASSERT_EQ(shown.size(), c.size);
    EXPECT_EQ(shown.copy(c.square).convertToFormat(QImage::Format_RGB32),
              SoftBlendOfSide(c.square.width()));
    // Two pixels in from the corner of the square is still outside the sphere, so the background
    // has to show inside the square as well as beside it.
    const QPoint corner = c.square.topLeft() + QPoint(2, 2);
    EXPECT_EQ(PixelAt(shown, corner.x(), corner.y()), GreyColor(192));
    // The preview background fills the room beside the square.
    if (c.square.left() > 0) {
      // This is the last column before the square: 39 for the 400 x 320 case.
      EXPECT_EQ(PixelAt(shown, c.square.left() - 1, 5), GreyColor(192));
    }
    if (c.square.top() > 0) {
      EXPECT_EQ(PixelAt(shown, 5, c.square.top() - 1), GreyColor(192));
    }
    // The grab must equal the bare picture, so the focus is given up first; anything drawn for a
    // focused widget would be part of the grab.
    preview->clearFocus();
    EXPECT_EQ(preview->grab().toImage().convertToFormat(QImage::Format_RGB32), shown);
  }
}

// Hidden, the preview composes nothing; shown, it composes the tones it was last given, also
// tones given while it was hidden again.
TEST(TonePreviewSizeTest, ComposesOnlyOnceShown) {
  QWidget parent;
  auto* preview = new TonePreview(&parent);
  parent.resize(200, 200);
  preview->setGeometry(0, 0, 160, 160);
  preview->SetTones(kTones);
  // The tones and the size are both known by now, so being hidden is the only reason left for the
  // picture to be null.
  EXPECT_TRUE(preview->picture().isNull());

  parent.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
  Settle();
  // Held by value, because the picture is compared again after the preview has composed another
  // one; a reference could follow the change.
  const QImage shown = preview->picture();
  EXPECT_EQ(shown, SoftBlendOfSide(160));

  parent.hide();
  ToneColors others = kTones;
  // One changed tone is enough to make the next picture differ, provided the tones given while
  // hidden are not lost.
  others.colors[kSurface] = MakeColor(10, 200, 30);
  preview->SetTones(others);
  parent.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
  Settle();
  EXPECT_NE(preview->picture(), shown);
}

// A shown preview on its own, 160 x 160 as the window places it, showing kTones.
class TonePreviewTest : public testing::Test {
 protected:
  // The tones are given before the window is shown, so the first picture is composed on showing.
  // The parent owns the preview, and nothing here deletes it.
  TonePreviewTest() : preview(new TonePreview(&parent)) {
    parent.resize(200, 200);
    preview->setGeometry(0, 0, 160, 160);
    preview->SetTones(kTones);
    parent.show();
    // A constructor cannot use ASSERT_TRUE, which returns from the function, so a window that
    // never appears is reported but does not stop the test.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&parent));
    Settle();
  }

  TColor PreviewPixel(QPoint at) const { return PixelAt(preview->picture(), at.x(), at.y()); }
  QImage Shown() { return preview->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  QWidget parent;
  TonePreview* preview;
};

TEST_F(TonePreviewTest, ShowsTheTonesOnSilver) {
  EXPECT_TRUE(preview->inColor());
  EXPECT_TRUE(preview->soft());
  EXPECT_EQ(PreviewPixel(kOutsidePoint), GreyColor(192));
  EXPECT_NE(PreviewPixel({80, 80}), GreyColor(192));
  EXPECT_EQ(Shown(), preview->picture());
}

TEST_F(TonePreviewTest, LaysTheTonesOfTheChosenModeThroughTheHardMasks) {
  struct Case {
    const char* name;
    bool inColor;
    QPoint at;
    TColor expected;
  };
  // Each point is probed in both modes. The three sphere points must change with the mode, while
  // the background stays grey 192 because it belongs to neither set of tones.
  const Case cases[] = {
      {"color surface", true, kSurfacePoint, MakeColor(252, 237, 237)},
      {"color shadow", true, kShadowPoint, MakeColor(255, 150, 150)},
      {"color shade", true, kShadePoint, MakeColor(252, 86, 86)},
      {"color background", true, kOutsidePoint, GreyColor(192)},
      {"grey surface", false, kSurfacePoint, GreyColor(201)},
      {"grey shadow", false, kShadowPoint, GreyColor(151)},
      {"grey shade", false, kShadePoint, GreyColor(101)},
      {"grey background", false, kOutsidePoint, GreyColor(192)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    preview->SetOptions(c.inColor, false);
    // Nothing is allowed to run between SetOptions and this read, so the picture must be current
    // when the call returns. Only the painted widget gets time to catch up.
    EXPECT_EQ(PreviewPixel(c.at), c.expected);
    Settle();
    EXPECT_EQ(Shown(), preview->picture());
  }
}

TEST_F(TonePreviewTest, OptionsChooseSoftOrHardMasks) {
  struct Case {
    const char* name;
    bool soft;
    int surfaceMask;
    int shadowMask;
  };
  // The fixture starts soft, so the hard case comes first to force a real change, and the second
  // case then checks the way back.
  const Case cases[] = {{"hard", false, kHardSurfaceMask, kHardShadowMask},
                        {"soft again", true, kSoftSurfaceMask, kSoftShadowMask}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    preview->SetOptions(true, c.soft);
    EXPECT_EQ(preview->soft(), c.soft);
    EXPECT_EQ(preview->picture(),
              Blend(GreyColor(192), kTones.colors, c.surfaceMask, c.shadowMask));
  }
}

// The surface point is fully lit only by the hard cap.
TEST_F(TonePreviewTest, TurningTheGradientOffRecomposes) {
  EXPECT_NE(PreviewPixel(kSurfacePoint), kTones.colors[kSurface]);
  preview->SetOptions(true, false);
  EXPECT_EQ(PreviewPixel(kSurfacePoint), kTones.colors[kSurface]);
}

TEST_F(TonePreviewTest, ChangingBothOptionsComposesAndPaintsOnce) {
  // The counter is attached after the fixture has settled, so the paints of the first showing are
  // not counted. Changing the options one at a time could cost a second paint.
  PaintCounter counter(preview);
  preview->SetOptions(false, false);
  Settle();
  EXPECT_EQ(counter.paints, 1);
  EXPECT_FALSE(preview->inColor());
  EXPECT_FALSE(preview->soft());
  EXPECT_EQ(preview->picture(),
            Blend(GreyColor(192), kTones.greys, kHardSurfaceMask, kHardShadowMask));
}

TEST_F(TonePreviewTest, ChangingBothOptionsTwiceRestoresThePicture) {
  const QImage before = preview->picture();
  preview->SetOptions(false, false);
  preview->SetOptions(true, true);
  EXPECT_EQ(preview->picture(), before);
}

// Three equal tones leave nothing to tell apart; the preview keeps what it showed, as it does
// before it was told any tones.
TEST(TonePreviewAloneTest, GuardsLeaveThePictureAsItWas) {
  const ToneColors equal = {.colors = {0x336699, 0x336699, 0x336699},
                            .greys = {GreyColor(90), GreyColor(60), GreyColor(30)}};
  struct Case {
    const char* name;
    bool inColor;
    bool toldTones;
  };
  const Case cases[] = {
      {"no tones yet", true, false},
      {"three equal tones", true, true},
      {"three equal tones in grey mode", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TonePreview preview(nullptr);
    preview.resize(160, 160);
    preview.SetOptions(c.inColor, true);
    if (c.toldTones) preview.SetTones(kTones);
    const QImage before = preview.picture();
    if (c.toldTones) preview.SetTones(equal);
    preview.SetBackground(GreyColor(0));
    EXPECT_EQ(preview.picture(), before);
  }
}

TEST_F(TonePreviewTest, DifferingTonesAgainRecompose) {
  preview->SetOptions(true, false);
  ToneColors tones = {.colors = {0x336699, 0x336699, 0x336699}, .greys = kTones.greys};
  preview->SetTones(tones);
  // Surface and shadow remain equal here. One tone that differs is enough for the preview to
  // compose again, so the guard applies only when all three colors are the same.
  tones.colors[kShade] = 0x112233;
  preview->SetTones(tones);
  EXPECT_EQ(PreviewPixel(kOutsidePoint), GreyColor(192));
  EXPECT_EQ(PreviewPixel(kShadePoint), 0x112233u);
}

TEST_F(TonePreviewTest, ANewBackgroundRecomposes) {
  preview->SetBackground(GreyColor(255));
  EXPECT_EQ(PreviewPixel(kOutsidePoint), GreyColor(255));
  EXPECT_EQ(preview->picture(),
            Blend(GreyColor(255), kTones.colors, kSoftSurfaceMask, kSoftShadowMask));
  Settle();
  EXPECT_EQ(Shown(), preview->picture());
}

// How the preview panel wires the preview to its option boxes, its commands and the model.
class PreviewInWindowTest : public PanelTest<PreviewPanel> {
 protected:
  // The base class is built before these members, so the panel already exists when Find looks up
  // its widgets by object name.
  PreviewInWindowTest()
      : preview(Find<TonePreview>("tonePreview")),
        colorCheck(Find<QCheckBox>("colorPreviewCheck")),
        gradientCheck(Find<QCheckBox>("gradientCheck")) {}

  TColor PreviewPixel(QPoint at) const { return PixelAt(preview->picture(), at.x(), at.y()); }
  // Expected pixels are taken from the model rather than from constants, so the tests hold for
  // whatever default tones the editor starts with.
  const ToneColors& tones() { return editor.tones(); }

  TonePreview* preview;
  QCheckBox* colorCheck;
  QCheckBox* gradientCheck;
};

TEST_F(PreviewInWindowTest, ShowsTheDefaultTonesOnSilverAfterStart) {
  // No tones are set in this test; they have to reach the preview from the model while the panel
  // is being set up.
  EXPECT_EQ(preview->picture(),
            Blend(GreyColor(192), tones().colors, kSoftSurfaceMask, kSoftShadowMask));
  EXPECT_EQ(PreviewPixel(kOutsidePoint), GreyColor(192));
  EXPECT_NE(PreviewPixel({80, 80}), GreyColor(192));
}

TEST_F(PreviewInWindowTest, EachBoxClickRecomposes) {
  gradientCheck->click();
  EXPECT_FALSE(preview->soft());
  EXPECT_EQ(PreviewPixel(kSurfacePoint), tones().colors[kSurface]);
  // The gradient is still off from the first click, so the surface point shows the plain grey
  // tone. A color click that reset the gradient would fail here.
  colorCheck->click();
  EXPECT_FALSE(preview->inColor());
  EXPECT_EQ(PreviewPixel(kSurfacePoint), tones().greys[kSurface]);
}

TEST_F(PreviewInWindowTest, InvertingBothOptionsComposesOnceAtTheEnd) {
  const QImage before = preview->picture();
  int switched = 0;
  // Runs at each switch of a box and checks that the old picture is still there, so a blend made
  // between the two switches would be caught.
  auto nothingComposedYet = [&] {
    ++switched;
    EXPECT_EQ(preview->picture(), before);
  };
  // Qt calls slots in the order they were connected, so any handler the panel connected earlier
  // has already run when this one looks at the picture.
  QObject::connect(colorCheck, &QCheckBox::toggled, &panel, nothingComposedYet);
  QObject::connect(gradientCheck, &QCheckBox::toggled, &panel, nothingComposedYet);

  panel.InvertOptions();

  // Proves that the check above ran for both boxes; without it, a box that sent no signal would
  // pass unnoticed.
  EXPECT_EQ(switched, 2);
  EXPECT_FALSE(colorCheck->isChecked());
  EXPECT_FALSE(gradientCheck->isChecked());
  EXPECT_EQ(preview->picture(),
            Blend(GreyColor(192), tones().greys, kHardSurfaceMask, kHardShadowMask));
  EXPECT_EQ(PreviewPixel(kSurfacePoint), tones().greys[kSurface]);
  EXPECT_EQ(PreviewPixel(kShadePoint), tones().greys[kShade]);
}

TEST_F(PreviewInWindowTest, InvertingTwiceRestoresColorAndGradient) {
  const QImage before = preview->picture();
  panel.InvertOptions();
  panel.InvertOptions();
  EXPECT_TRUE(colorCheck->isChecked());
  EXPECT_TRUE(gradientCheck->isChecked());
  EXPECT_EQ(preview->picture(), before);
}

}  // namespace
}  // namespace tintfolio
