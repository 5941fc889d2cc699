// The preview on a picture of the user's or a shape of our own, the colour-vision views and the
// palette sheet saved from the window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>
#include <algorithm>

#include "editor/widgets/tone_preview.h"
#include "editor/widgets/tone_slider.h"
#include "picture/palette_sheet.h"
#include "picture/preview_composition.h"
#include "picture/shape_pictures.h"
#include "tests/editor/window/palette_fixture.h"

namespace tintfolio {
namespace {

// Where the middle of each band of the test picture lies, as a fraction of the picture's height
// from the top: bare, dark, middle and light grey.
constexpr double kBareBand = 0.125;
// Each value is the band's middle row divided by the height: the dark band covers rows 40 to 79,
// and 60 / 160 is 0.375.
constexpr double kDarkBand = 0.375;
constexpr double kMiddleBand = 0.625;
constexpr double kLightBand = 0.875;

// Also the place of the window, which grew here to show the thresholds, so that the tests after
// these start at the first size.
void ForgetPreviewChoice() {
  // Has to come before the settings are opened, so that they are looked up in the test directories
  // rather than the user's own.
  QStandardPaths::setTestModeEnabled(true);
  QSettings settings;
  // Removing a name removes the keys grouped under it as well.
  settings.remove(QStringLiteral("preview"));
  settings.remove(QStringLiteral("window"));
}

// A 160 x 160 picture of four bands 40 pixels high: transparent, then opaque dark, middle and
// light grey, well away from the thresholds, so that each band shows one tone alone.
void WriteBandPicture(const std::filesystem::path& path) {
  QImage picture(160, 160, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  // With the thresholds a fresh window has, 30 falls in the shade, 128 in the shadow and 230 in
  // the surface. The loop starts at row 40, so the top 40 rows stay transparent.
  const int levels[] = {30, 128, 230};
  for (int band = 0; band < 3; ++band) {
    for (int y = 40 * (band + 1); y < 40 * (band + 2); ++y) {
      for (int x = 0; x < 160; ++x)
        picture.setPixel(x, y, qRgb(levels[band], levels[band], levels[band]));
    }
  }
  // PNG keeps the transparency and the exact greys. A failed assertion here leaves this helper,
  // not the test that called it.
  ASSERT_TRUE(picture.save(QString::fromStdString(path.string()), "PNG"));
}

class PreviewPictureTest : public PaletteTest {
 protected:
  // Runs before the first window of the suite is made, which would otherwise start with a choice
  // left by an earlier run.
  static void SetUpTestSuite() { ForgetPreviewChoice(); }

  PreviewPictureTest() { WriteBandPicture(bands); }
  ~PreviewPictureTest() override {
    // The window goes before its settings are forgotten, so that nothing it stores up to its end
    // is left for the next test.
    window.reset();
    ForgetPreviewChoice();
  }

  // The pixel in the middle of a band of the picture, which the preview shows fitted into the
  // largest square centred in it.
  TColor PreviewPixel(double band) const {
    const QImage picture = Find<TonePreview>("tonePreview")->picture();
    // The picture is fitted into a centred square. For a preview of 300 x 200 the side is 200,
    // left is 50 and top is 0, so the light band is read at (150, 175).
    const int side = std::min(picture.width(), picture.height());
    const int left = (picture.width() - side) / 2;
    const int top = (picture.height() - side) / 2;
    return PixelAt(picture, left + side / 2, top + static_cast<int>(side * band));
  }
  QImage Preview() const { return Find<TonePreview>("tonePreview")->picture(); }

  // The square the preview paints in, and the sphere as the preview composes it at that side.
  QImage SquareOfPreview() const {
    const QImage picture = Preview();
    const int side = std::min(picture.width(), picture.height());
    // QImage counts pictures of different formats as unequal, so this square and the composed
    // sphere are both brought to RGB32 before they are compared.
    return picture.copy((picture.width() - side) / 2, (picture.height() - side) / 2, side, side)
        .convertToFormat(QImage::Format_RGB32);
  }
  // Composes the sphere without the widget, from the editor's current tones and background at the
  // size the preview has now. It matches the preview only in normal colour vision.
  QImage SphereInTheTones() {
    const int side = SquareOfPreview().width();
    QImage sphere;
    ComposePreview(ComposableMasks(SphereMasks(QSize(side, side), true)), editor().tones().colors,
                   editor().background(), ColorVision::kNormal, sphere);
    return sphere.convertToFormat(QImage::Format_RGB32);
  }

  void ChoosePicture(const std::filesystem::path& path) {
    // The answer is laid ready first because the action asks for a file while it is being
    // triggered. The events are processed afterwards so that the preview is up to date when it is
    // read.
    AnswerOpen(path);
    Trigger("choosePreviewPictureAction");
    ProcessEvents();
  }

  // Holds only in normal colour vision and with thresholds that keep the three greys apart; tests
  // that change either compare single bands instead.
  void ExpectTheBandsInTheTones() {
    EXPECT_EQ(PreviewPixel(kBareBand), editor().background());
    EXPECT_EQ(PreviewPixel(kDarkBand), ShownColor(kShade));
    EXPECT_EQ(PreviewPixel(kMiddleBand), ShownColor(kShadow));
    EXPECT_EQ(PreviewPixel(kLightBand), ShownColor(kSurface));
  }

  // Initialised after the base class has set up its folder and before the constructor's body
  // writes the picture there.
  const std::filesystem::path bands = folder / "bands.png";
};

TEST_F(PreviewPictureTest, AChosenOrDroppedPictureShowsTheCurrentSetOnIt) {
  struct Case {
    const char* name;
    std::function<void()> choose;
  };
  const Case cases[] = {
      {"chosen in the dialog", [this] { ChoosePicture(bands); }},
      {"dropped on the preview",
       [this] {
         QMimeData data;
         data.setUrls({QUrl::fromLocalFile(PathText(bands))});
         QWidget* panel = Find<QWidget>("previewGroup");
         // The events are sent straight to the panel, which must accept the drag before a drop
         // would reach it in real use.
         QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
         QApplication::sendEvent(panel, &enter);
         ASSERT_TRUE(enter.isAccepted());
         QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
         QApplication::sendEvent(panel, &drop);
         ProcessEvents();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the sphere again, so the second one cannot pass on the picture left by
    // the first.
    Trigger("sphereAction");
    const QImage sphere = Preview();
    // The thresholds divide a picture's greys into tones and are hidden while the sphere is shown.
    // Asking relative to the window tells whether they are hidden in it, whatever the state of the
    // window itself.
    EXPECT_FALSE(Find<QSpinBox>("lowerThresholdSpin")->isVisibleTo(window.get()));
    c.choose();
    EXPECT_TRUE(desktop->errors.empty());
    EXPECT_NE(Preview(), sphere);
    ExpectTheBandsInTheTones();
    EXPECT_TRUE(Find<QSpinBox>("lowerThresholdSpin")->isVisibleTo(window.get()));
  }
  // One dialog for two cases: the drop must take its file without asking.
  ASSERT_EQ(desktop->openDialogs.size(), 1u);
  EXPECT_EQ(desktop->openDialogs[0].title, QStringLiteral("プレビューの絵を選ぶ"));
}

TEST_F(PreviewPictureTest, DraggingAStripRepaintsThePicture) {
  ChoosePicture(bands);
  const TColor before = PreviewPixel(kLightBand);
  QWidget* strip = Find<ToneSlider>("surfaceLuminanceSlider");
  const auto send = [strip](QEvent::Type type, QPoint at) {
    // Qt reports no changed button for a move and gives the held one separately, which is how the
    // strip can tell a drag from mere hovering.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), strip->mapToGlobal(QPointF(at)), button, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(strip, &event);
  };
  send(QEvent::MouseButtonPress, {40, 5});
  send(QEvent::MouseMove, {90, 5});
  send(QEvent::MouseButtonRelease, {90, 5});
  ProcessEvents();
  EXPECT_NE(PreviewPixel(kLightBand), before);
  // A changed pixel alone could be half an update; all bands must match the tones the editor shows
  // after the drag.
  ExpectTheBandsInTheTones();
}

TEST_F(PreviewPictureTest, TheThresholdsMoveWhereTheToneBegins) {
  ChoosePicture(bands);
  // The middle band's grey is 128, so an upper threshold of 100 puts it in the surface. In the
  // same way a lower threshold of 5 lifts the dark band, grey 30, from shade to shadow.
  Find<QSpinBox>("upperThresholdSpin")->setValue(100);
  ProcessEvents();
  EXPECT_EQ(PreviewPixel(kMiddleBand), ShownColor(kSurface));
  Find<QSpinBox>("lowerThresholdSpin")->setValue(5);
  ProcessEvents();
  EXPECT_EQ(PreviewPixel(kDarkBand), ShownColor(kShadow));
  // Each spin box limits the other so that the lower threshold stays below the upper one: with 5
  // and 100 set, the upper goes down to 6 and the lower up to 99.
  EXPECT_EQ(Find<QSpinBox>("upperThresholdSpin")->minimum(), 6);
  EXPECT_EQ(Find<QSpinBox>("lowerThresholdSpin")->maximum(), 99);
}

TEST_F(PreviewPictureTest, TheChoiceTheThresholdsAndTheVisionSurviveANewWindow) {
  ChoosePicture(bands);
  Find<QSpinBox>("upperThresholdSpin")->setValue(100);
  Trigger("deutanVisionAction");
  // The widgets are replaced along with the window, so they are looked up again after this call
  // and no pointer is kept across it.
  StartAnew();
  EXPECT_EQ(Find<QSpinBox>("upperThresholdSpin")->value(), 100);
  EXPECT_TRUE(Find<QAction>("deutanVisionAction")->isChecked());
  EXPECT_EQ(Find<QLabel>("colorVisionLabel")->text(), QStringLiteral("D型の見え方"));
  // Proves three stored values at once: the picture, since the band is there at all, the
  // threshold, which makes grey 128 a surface, and the vision applied to the colour.
  EXPECT_EQ(PreviewPixel(kMiddleBand), SeenWith(ColorVision::kDeutan, ShownColor(kSurface)));

  Find<QSpinBox>("upperThresholdSpin")->setValue(170);
  Trigger("normalVisionAction");
  Trigger("clothFoldAction");
  StartAnew();
  const QImage restored = Preview();
  // The same shape is chosen afresh to serve as the reference for the restored preview. Going to
  // the sphere afterwards shows that the comparison can tell shapes apart.
  Trigger("clothFoldAction");
  ProcessEvents();
  EXPECT_EQ(restored, Preview());
  Trigger("sphereAction");
  ProcessEvents();
  EXPECT_NE(restored, Preview());
}

TEST_F(PreviewPictureTest, AVisionViewChangesThePreviewAloneAndTheLabelSaysWhich) {
  struct Case {
    const char* action;
    ColorVision vision;
    const char* label;  // empty: none shown
  };
  const Case cases[] = {
      {"protanVisionAction", ColorVision::kProtan, "P型の見え方"},
      {"deutanVisionAction", ColorVision::kDeutan, "D型の見え方"},
      {"tritanVisionAction", ColorVision::kTritan, "T型の見え方"},
      {"normalVisionAction", ColorVision::kNormal, ""},
  };
  ChoosePicture(bands);
  // Taken before a vision is chosen, and in the order of the tone constants, which are used as
  // indices into the array below.
  const std::array<TColor, 3> trueColors = {ShownColor(kSurface), ShownColor(kShadow),
                                            ShownColor(kShade)};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Trigger(c.action);
    ProcessEvents();
    const auto* label = Find<QLabel>("colorVisionLabel");
    EXPECT_EQ(label->text(), QString::fromUtf8(c.label));
    EXPECT_TRUE(Find<QAction>(c.action)->isChecked());
    EXPECT_EQ(PreviewPixel(kLightBand), SeenWith(c.vision, trueColors[kSurface]));
    EXPECT_EQ(PreviewPixel(kDarkBand), SeenWith(c.vision, trueColors[kShade]));
    EXPECT_EQ(PreviewPixel(kBareBand), SeenWith(c.vision, editor().background()));
    // The vision is applied to the preview only; the colours shown for editing must stay the true
    // ones in each view.
    EXPECT_EQ(ShownColor(kSurface), trueColors[kSurface]);
    EXPECT_EQ(ShownColor(kShade), trueColors[kShade]);
  }
}

TEST_F(PreviewPictureTest, ABadPictureIsNamedAndTheShownOneStays) {
  ChoosePicture(bands);
  const QImage shown = Preview();
  const std::filesystem::path bad = folder / "notes.png";
  // The name ends in .png but the content is text, so the failure comes from reading the picture
  // and not from its extension.
  WriteFileForTest(bad, "not a picture");
  ChoosePicture(bad);
  ASSERT_EQ(desktop->errors.size(), 1u);
  EXPECT_TRUE(desktop->errors[0].contains(QStringLiteral("notes.png")))
      << desktop->errors[0].toStdString();
  EXPECT_EQ(Preview(), shown);
  // A new window goes by the stored choice, so this shows that the bad path did not replace the
  // good one there either.
  StartAnew();
  ExpectTheBandsInTheTones();
}

TEST_F(PreviewPictureTest, OurShapesReplaceTheSphereUntilItComesBack) {
  EXPECT_EQ(SquareOfPreview(), SphereInTheTones());
  const QImage sphere = Preview();
  Trigger("clothFoldAction");
  ProcessEvents();
  const QImage cloth = Preview();
  Trigger("headWithHairAction");
  ProcessEvents();
  const QImage head = Preview();
  EXPECT_NE(cloth, sphere);
  EXPECT_NE(head, sphere);
  EXPECT_NE(head, cloth);
  Trigger("sphereAction");
  ProcessEvents();
  // Compared with a sphere composed now, not with the earlier image, so the result is tied to the
  // current tones and size.
  EXPECT_EQ(SquareOfPreview(), SphereInTheTones());
}

// On a shape with soft slopes and line art, so that the edges, the thresholds and the ink all
// show in the sheet.
TEST_F(PreviewPictureTest, TheSavedSheetIsTheOneTheSheetWriterMakes) {
  SetItems({Line("one", 10.0f), Line("two", 120.0f), Line("three", 240.0f)});
  Trigger("clothFoldAction");
  Find<QSpinBox>("upperThresholdSpin")->setValue(150);
  // The click switches soft edges off, which the expected options below state as soft = false.
  Find<QCheckBox>("gradientCheck")->click();
  Trigger("protanVisionAction");
  // The name is given without an extension, and the sheet is expected as sheet.png.
  AnswerSave(folder / "sheet");
  Trigger("savePaletteSheetAction");
  ASSERT_TRUE(desktop->errors.empty()) << desktop->errors[0].toStdString();

  const ShapePicture cloth = ClothFoldPicture();
  SheetOptions options;
  options.shading = cloth.shading;
  options.lineArt = cloth.lineArt;
  // The spin box counts grey levels from 0 to 255, while the sheet takes fractions: 150 becomes
  // about 0.588. The lower threshold is left at its default on both sides.
  options.thresholds.upper = 150.0 / 255;
  options.soft = false;
  options.vision = ColorVision::kProtan;
  const std::filesystem::path expected = folder / "expected.png";
  SavePaletteSheet(expected, Items(), editor().background(), options);
  // Compares whole files byte by byte, so a setting of the window that does not reach the sheet
  // shows up wherever it changes a pixel.
  EXPECT_EQ(ReadFileForTest(folder / "sheet.png"), ReadFileForTest(expected));
  ASSERT_EQ(desktop->saveDialogs.size(), 1u);
  EXPECT_EQ(desktop->saveDialogs[0].fileTypes, QStringList{QStringLiteral("PNG 画像 (*.png)")});
}

// Qt's "replace?" does not know the file is the open palette or the picture the sheet is painted
// on; a sheet over either would turn it into a PNG.
TEST_F(PreviewPictureTest, ASheetOverItsOwnInputsIsRefused) {
  SetItems({Line("one", 10.0f)});
  const std::filesystem::path palette = folder / "palette.tfp";
  AnswerSave(palette);
  // Saving makes this path the open palette's, and choosing the picture next makes that one the
  // second input a sheet must not replace.
  Trigger("saveAsAction");
  ChoosePicture(bands);
  // The link has another name and a .png ending, so comparing the paths as text would miss that it
  // leads to the palette.
  std::filesystem::create_symlink(palette, folder / "alias.png");
  struct Case {
    const char* name;
    std::filesystem::path sheet;
    std::filesystem::path input;
  };
  const Case cases[] = {
      {"the palette", palette, palette},
      {"the palette through a link", folder / "alias.png", palette},
      {"the shading picture", bands, bands},
  };
  // Both contents are kept from before the attempts, because an error message alone would not show
  // that the files were left untouched.
  const std::string saved = ReadFileForTest(palette);
  const std::string picture = ReadFileForTest(bands);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    desktop->errors.clear();
    AnswerSave(c.sheet);
    Trigger("savePaletteSheetAction");
    ASSERT_EQ(desktop->errors.size(), 1u);
    // The message has to name the path the user chose as well as the input it would replace;
    // through the link these two differ.
    EXPECT_EQ(desktop->errors[0], SameFileMessage(c.sheet, c.input));
    EXPECT_EQ(ReadFileForTest(palette), saved);
    EXPECT_EQ(ReadFileForTest(bands), picture);
  }
}

}  // namespace
}  // namespace tintfolio
