#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>

#include "resources/pictures.h"
#include "tests/editor/window/editor_fixture.h"

namespace tintfolio {
namespace {

// Pixels where, with the hard masks, one tone shows alone.
constexpr QPoint kSurfacePoint(59, 53);
constexpr QPoint kShadowPoint(60, 140);
constexpr QPoint kShadePoint(130, 130);
constexpr QPoint kOutsidePoint(2, 2);

class PreviewSphereTest : public EditorTest {
 protected:
  TColor PreviewPixel(QPoint at) const { return PixelAt(form->previewBitmap, at.x(), at.y()); }
};

TEST_F(PreviewSphereTest, ShowsTheDefaultTonesOnSilverAfterStart) {
  EXPECT_EQ(PreviewPixel(kOutsidePoint), GreyColor(192));
  EXPECT_NE(PreviewPixel({80, 80}), GreyColor(192));
  EXPECT_EQ(form->pbPreview->surface(), form->previewBitmap);
}

// Switching either box recomposes the preview by itself.
TEST_F(PreviewSphereTest, LaysTheTonesOfTheChosenModeThroughTheHardMasks) {
  form->cbGradient->setChecked(false);
  form->pY1->SetColor(MakeColor(201, 1, 2));
  form->pY2->SetColor(MakeColor(151, 3, 4));
  form->pY3->SetColor(MakeColor(101, 5, 6));
  struct Case {
    const char* name;
    bool color;
    QPoint at;
    TColor expected;
  };
  const Case cases[] = {
      {"color surface", true, kSurfacePoint, MakeColor(252, 237, 237)},
      {"color shadow", true, kShadowPoint, MakeColor(255, 150, 150)},
      {"color shade", true, kShadePoint, MakeColor(252, 86, 86)},
      {"color background", true, kOutsidePoint, GreyColor(192)},
      {"grey surface from the red of its swatch", false, kSurfacePoint, GreyColor(201)},
      {"grey shadow from the red of its swatch", false, kShadowPoint, GreyColor(151)},
      {"grey shade from the red of its swatch", false, kShadePoint, GreyColor(101)},
      {"grey background", false, kOutsidePoint, GreyColor(192)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form->cbColorPreview->setChecked(c.color);
    EXPECT_EQ(PreviewPixel(c.at), c.expected);
    EXPECT_EQ(form->pbPreview->surface(), form->previewBitmap);
  }
}

TEST_F(PreviewSphereTest, GradientBoxSwitchesBetweenSoftAndHardMasks) {
  struct Case {
    const char* name;
    bool checked;
    int surface;
    int shadow;
  };
  const Case cases[] = {{"unchecked: hard", false, 0, 1}, {"checked again: soft", true, 3, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form->cbGradient->setChecked(c.checked);
    EXPECT_EQ(form->surfaceMask, PreviewMaskPicture(c.surface));
    EXPECT_EQ(form->shadowMask, PreviewMaskPicture(c.shadow));
    EXPECT_EQ(form->shadeMask, PreviewMaskPicture(2));
  }
}

// Unchecking the gradient box must recompose: the surface point is fully lit only by the hard cap.
TEST_F(PreviewSphereTest, GradientBoxClickRecomposes) {
  form->cbGradient->click();
  EXPECT_EQ(PreviewPixel(kSurfacePoint), form->pC1->color());
}

TEST_F(PreviewSphereTest, InvertingBothOptionsComposesOnceAtTheEnd) {
  const QImage before = form->previewBitmap;
  int switched = 0;
  auto nothingComposedYet = [&] {
    ++switched;
    EXPECT_EQ(form->previewBitmap, before);
    EXPECT_EQ(form->pbPreview->surface(), before);
  };
  QObject::connect(form->cbColorPreview, &QCheckBox::toggled, form.get(), nothingComposedYet);
  QObject::connect(form->cbGradient, &QCheckBox::toggled, form.get(), nothingComposedYet);

  form->N15->trigger();

  EXPECT_EQ(switched, 2);
  EXPECT_FALSE(form->deferPreview);
  EXPECT_FALSE(form->cbColorPreview->isChecked());
  EXPECT_FALSE(form->cbGradient->isChecked());
  EXPECT_EQ(form->surfaceMask, PreviewMaskPicture(0));
  EXPECT_EQ(form->shadowMask, PreviewMaskPicture(1));
  EXPECT_EQ(PreviewPixel(kSurfacePoint), form->pY1->color());
  EXPECT_EQ(PreviewPixel(kShadePoint), form->pY3->color());
  EXPECT_EQ(form->pbPreview->surface(), form->previewBitmap);
}

TEST_F(PreviewSphereTest, InvertingTwiceRestoresColorAndGradient) {
  const QImage before = form->previewBitmap;
  form->N15Click();
  form->N15Click();
  EXPECT_TRUE(form->cbColorPreview->isChecked());
  EXPECT_TRUE(form->cbGradient->isChecked());
  EXPECT_EQ(form->previewBitmap, before);
}

void MakeSwatchesEqual(TForm1& form) {
  for (ColorPanel* swatch : {form.pC1, form.pC2, form.pC3}) swatch->SetColor(0x336699);
}

TEST(PreviewSphereGuardTest, GuardsLeaveThePictureAsItWas) {
  struct Case {
    const char* name;
    bool color;
    void (*guard)(TForm1&);
  };
  const Case cases[] = {
      {"deferred", true, [](TForm1& form) { form.deferPreview = true; }},
      {"busy", true, [](TForm1& form) { form.previewBusy = true; }},
      {"three equal swatches", true, MakeSwatchesEqual},
      {"three equal swatches in grey mode", false, MakeSwatchesEqual},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TForm1 form(std::make_unique<FakeDesktop>());
    form.show();
    form.cbColorPreview->setChecked(c.color);
    const QImage before = form.previewBitmap;
    c.guard(form);
    form.previewBgR = 0;
    form.PaintPreview();
    EXPECT_EQ(form.previewBitmap, before);
    EXPECT_EQ(form.pbPreview->surface(), before);
  }
}

TEST_F(PreviewSphereTest, DifferingSwatchesAgainRecompose) {
  MakeSwatchesEqual(*form);
  form->PaintPreview();
  form->pC3->SetColor(0x112233);
  form->PaintPreview();
  EXPECT_EQ(PreviewPixel(kOutsidePoint), GreyColor(192));
  EXPECT_EQ(PreviewPixel(kShadePoint), 0x112233u);
}

TEST_F(PreviewSphereTest, WhiteBackgroundCommandRepaintsPreviewAndSchemePalette) {
  form->N10->trigger();
  EXPECT_EQ(form->previewBgR, 255);
  EXPECT_EQ(form->previewBgG, 255);
  EXPECT_EQ(form->previewBgB, 255);
  EXPECT_EQ(PreviewPixel(kOutsidePoint), GreyColor(255));
  EXPECT_EQ(PixelAt(form->pbPreview->surface(), 2, 2), GreyColor(255));
  EXPECT_EQ(PixelAt(form->paletteBitmap, 2, 2), GreyColor(255));
  EXPECT_EQ(PixelAt(form->paletteBitmap, 0, 0), 0x808080u);
  EXPECT_EQ(form->pbPalette->surface(), form->paletteBitmap);
}

}  // namespace
}  // namespace tintfolio
