#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>
#include <QTest>
#include <set>

#include "editor/model/tone_editor.h"
#include "editor/pictures/scheme_palette_picture.h"
#include "editor/pictures/strip_picture.h"
#include "editor/pictures/wheel_markers.h"
#include "editor/pictures/window_colors.h"
#include "editor/widgets/color_swatch.h"
#include "editor/widgets/hue_saturation_wheel.h"
#include "editor/widgets/scheme_palette_view.h"
#include "editor/widgets/tone_preview.h"
#include "editor/widgets/tone_slider.h"
#include "editor/widgets/wheel_marker_sample.h"
#include "picture/preview_blend.h"
#include "resources/pictures.h"
#include "tests/editor/pixel.h"
#include "tests/editor/widgets/paint_events.h"

namespace tintfolio {
namespace {

constexpr qreal kScale = 2;

// A window at two device pixels a unit, holding the widget under test at `geometry`.
class DoubleScaleTest : public testing::Test {
 protected:
  void SetUp() override {
    window.resize(400, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(window.devicePixelRatioF(), kScale);
  }

  // What reaches the screen: the widget's own painting, in device pixels.
  static QImage OnScreen(QWidget& widget) {
    widget.clearFocus();
    Settle();
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB888);
  }

  static void ExpectComposedForTheScreen(const QImage& picture, QSize size) {
    EXPECT_EQ(picture.size(), size * 2);
    EXPECT_EQ(picture.devicePixelRatio(), kScale);
  }

  QWidget window;
};

// The colours along a row of a picture: an enlarged picture has at most one for every two device
// pixels.
int DistinctColors(const QImage& picture, int row, int from, int to) {
  std::set<QRgb> colors;
  for (int x = from; x < to; ++x) colors.insert(picture.pixel(x, row));
  return static_cast<int>(colors.size());
}

// The bar has a level of its own in (nearly) every device column: it is drawn for the screen,
// not enlarged.
TEST_F(DoubleScaleTest, StripsDrawTheirBarAndMarkerInDevicePixels) {
  auto* slider =
      new ToneSlider(&window, {0, 1}, LabelForm::kPercent, FixedBar(0), new QLabel(&window));
  slider->setGeometry(0, 0, 135, 24);
  slider->SetValue(0.5f);
  slider->show();
  const QImage& picture = slider->picture();
  ExpectComposedForTheScreen(picture, {135, 24});
  EXPECT_EQ(picture.copy(8, 0, 254, 12).convertToFormat(QImage::Format_RGB888),
            BarPicture(0, {254, 12}));
  EXPECT_GT(DistinctColors(picture, 6, 10, 252), 160);
  // The marker's tip under bar column 63, in the two device columns of strip column 67.
  const QRgb tip = MarkerPicture().pixel(4, 0);
  EXPECT_EQ(picture.pixel(134, 12), tip);
  EXPECT_EQ(picture.pixel(135, 12), tip);
  EXPECT_EQ(OnScreen(*slider), picture.convertToFormat(QImage::Format_RGB888));
}

TEST_F(DoubleScaleTest, TheWheelDrawsItsBackdropAndMarkersInDevicePixels) {
  auto* wheel = new HueSaturationWheel(&window);
  wheel->setGeometry(0, 0, 169, 169);
  wheel->show();
  ToneColors tones;
  tones.colors = {0x102030, 0x405060, 0x708090};
  tones.hues = {90, 90, 90};
  tones.saturations = {1, 1, 1};
  wheel->ShowTones(tones);
  const QImage& picture = wheel->picture();
  ExpectComposedForTheScreen(picture, {169, 169});
  const QImage backdrop = WheelPicture(338);
  EXPECT_EQ(PixelAt(picture, 300, 169), PixelAt(backdrop, 300, 169));
  EXPECT_GT(DistinctColors(picture, 169, 200, 320), 80);
  const QPoint marker = WheelMarkerCentre(90, 1, WheelGeometryOfSide(338));
  EXPECT_EQ(PixelAt(picture, marker.x(), marker.y()), 0x102030u);
  EXPECT_EQ(OnScreen(*wheel), picture.convertToFormat(QImage::Format_RGB888));
}

TEST_F(DoubleScaleTest, ThePreviewBlendsThroughMasksDrawnInDevicePixels) {
  auto* preview = new TonePreview(&window);
  preview->setGeometry(0, 0, 160, 160);
  preview->show();
  const ToneColors tones = {
      .colors = {MakeColor(252, 237, 237), MakeColor(255, 150, 150), MakeColor(252, 86, 86)},
      .greys = {GreyColor(201), GreyColor(151), GreyColor(101)}};
  preview->SetTones(tones);
  const QImage& picture = preview->picture();
  ExpectComposedForTheScreen(picture, {160, 160});
  const PreviewMask shade(PreviewMaskPicture(2, 320));
  const PreviewMask shadow(PreviewMaskPicture(4, 320));
  const PreviewMask surface(PreviewMaskPicture(3, 320));
  QImage expected;
  BlendPreview(GreyColor(192), {tones.colors[kShade], shade}, {tones.colors[kShadow], shadow},
               {tones.colors[kSurface], surface}, expected);
  EXPECT_EQ(picture, expected);
  EXPECT_EQ(OnScreen(*preview), expected.convertToFormat(QImage::Format_RGB888));
}

TEST_F(DoubleScaleTest, TheWheelLegendDrawsItsMarkersInDevicePixels) {
  auto* sample = new WheelMarkerSample(&window, 0x800080);
  sample->move(0, 0);
  sample->show();
  Settle();
  const QImage& picture = sample->picture();
  ExpectComposedForTheScreen(picture, {16, 16});
  QImage glyph = WheelMarkerGlyph(0x800080, kWindowColor, kScale);
  ASSERT_EQ(glyph.size(), QSize(32, 32));
  glyph.setDevicePixelRatio(1);
  QImage expected(glyph.size(), QImage::Format_RGB888);
  expected.fill(ToQColor(kWindowColor));
  QPainter(&expected).drawImage(0, 0, glyph);
  EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB888), expected);
  EXPECT_EQ(OnScreen(*sample), expected);
}

// Pictures drawn one pixel a unit, as the scheme palette is, show each pixel as a block.
TEST_F(DoubleScaleTest, APictureOfOnePixelAUnitIsEnlargedPixelForPixel) {
  auto* palette = new SchemePaletteView(&window);
  palette->setGeometry(0, 0, 160, 128);
  palette->show();
  palette->ShowScheme(SchemeSlots{}, 2, GreyColor(192));
  const QImage& picture = palette->picture();
  ExpectComposedForTheScreen(picture, {160, 128});
  const QImage drawn = DrawSchemePalette(SchemeSlots{}, 2, GreyColor(192), MarkerPicture());
  EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB888),
            drawn.convertToFormat(QImage::Format_RGB888).scaled(320, 256));
}

TEST_F(DoubleScaleTest, SwatchesFillEveryDevicePixel) {
  auto* swatch = new ColorSwatch(&window, 0x336699);
  swatch->setGeometry(0, 0, 24, 61);
  swatch->show();
  const QImage shown = OnScreen(*swatch);
  ASSERT_EQ(shown.size(), QSize(48, 122));
  EXPECT_EQ(PixelAt(shown, 0, 0), 0x336699u);
  EXPECT_EQ(PixelAt(shown, 47, 121), 0x336699u);
}

}  // namespace
}  // namespace tintfolio
