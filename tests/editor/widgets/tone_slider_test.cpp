/*
 * Drives tone sliders with mouse and keyboard events and checks the values they emit, their label
 * text and the pixels of their strip. A press or drag only announces a value through valueChosen;
 * the slider's own value, label and marker change when SetValue is called, which the tests do in
 * place of the model. The last group runs the sliders inside their panel, where the model answers
 * and also updates related widgets. Columns are counted from the strip's left edge, with four
 * spare columns on each side of the bar, so at the default width of 135 the range runs from column
 * 4 to column 131.
 */
#include "editor/widgets/tone_slider.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>
#include <vector>

#include "editor/panels/tone_controls.h"
#include "editor/pictures/strip_picture.h"
#include "editor/widgets/weight_preset_box.h"
#include "resources/pictures.h"
#include "tests/editor/pixel.h"
#include "tests/editor/widgets/mouse_events.h"
#include "tests/editor/widgets/paint_events.h"
#include "tests/editor/widgets/panel_under_test.h"

namespace tintfolio {
namespace {

// The color of the strip below the bar wherever no marker is drawn.
constexpr TColor kWindowColor = 0xD6D6D6;
constexpr TColor kMarkerTip = GreyColor(89);
// The bar takes rows 0 to 5, so this is the first row under it and the one in which the marker's
// tip is searched for.
constexpr int kMarkerTop = 6;

// A slider on its own, 135 x 24 as the window places it, with the label it writes to, showing
// `value`.
struct Strip {
  // Members are built in the order they are declared, so the parent and the label exist before the
  // slider receives them. The parent is not shown, so the picture has to be up to date without a
  // paint.
  Strip(ToneParameter parameter, float value)
      : label(new QLabel(&parent)), slider(new ToneSlider(&parent, parameter, label)) {
    slider->setGeometry(0, 0, 135, 24);
    slider->SetValue(value);
  }

  QWidget parent;
  QLabel* label;
  ToneSlider* slider;
};

// Row 5 is the last row of the bar. The helpers keep it fixed, so only the column decides what is
// chosen.
void PressStrip(ToneSlider* slider, int x) { PressAt(slider, {x, 5}); }
void DragStrip(ToneSlider* slider, int x) { DragTo(slider, {x, 5}); }
void ReleaseStrip(ToneSlider* slider, int x) { ReleaseAt(slider, {x, 5}); }

// Keeps the order of emission and any duplicates, so a test can compare the whole history of a
// gesture, not just the last value.
std::vector<float> ChosenValues(const QSignalSpy& spy) {
  std::vector<float> values;
  for (const QList<QVariant>& arguments : spy) values.push_back(arguments.at(0).toFloat());
  return values;
}

// The strip column of the marker's tip, or -1 when no tip is drawn.
int MarkerTipColumn(const QImage& strip) {
  // The search runs from the left and stops at the first match, so the answer is the leftmost
  // column with the tip's color.
  for (int x = 0; x < strip.width(); ++x) {
    if (PixelAt(strip, x, kMarkerTop) == kMarkerTip) return x;
  }
  return -1;
}

// Looks through rows 6 to 13 over the full width; a single pixel of another color counts as a
// marker.
bool MarkerRowsAreBare(const QImage& strip) {
  for (int y = kMarkerTop; y < kMarkerTop + 8; ++y) {
    for (int x = 0; x < strip.width(); ++x) {
      if (PixelAt(strip, x, y) != kWindowColor) return false;
    }
  }
  return true;
}

TEST(ToneSliderTest, ShowsItsValueAsALabelAndAMarker) {
  struct Case {
    const char* name;
    ToneParameter parameter;
    float value;
    const char* label;
    int tip;
  };
  // The marker stands at 4 plus the value's share of the range times 127, cut to a whole column.
  // For 0.95 that is 120.65, so 4 + 120; an offset of 0 lies halfway, at 63.5, so 4 + 63. A
  // luminance ratio is labelled by how much it darkens: 0.75 reads as -25.00%.
  const Case cases[] = {
      {"surface luminance", ToneParameter::kSurfaceY, 0.95f, "95.00%", 4 + 120},
      {"surface hue", ToneParameter::kSurfaceHue, 0, "0.00", 4},
      {"surface saturation", ToneParameter::kSurfaceSat, 1, "100.00%", 4 + 127},
      {"shadow ratio", ToneParameter::kShadowYRatio, 0.75f, "-25.00%", 4 + 95},
      {"shadow hue offset", ToneParameter::kShadowHueOffset, 0, "0.00", 4 + 63},
      {"shadow saturation offset", ToneParameter::kShadowSatOffset, 0, "0.00%", 4 + 63},
      {"shade ratio", ToneParameter::kShadeYRatio, 0.75f, "-25.00%", 4 + 95},
      {"shade hue offset", ToneParameter::kShadeHueOffset, 0, "0.00", 4 + 63},
      {"shade saturation offset", ToneParameter::kShadeSatOffset, 0, "0.00%", 4 + 63},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Strip strip(c.parameter, c.value);
    EXPECT_EQ(strip.slider->value(), c.value);
    EXPECT_EQ(strip.label->text(), QString::fromUtf8(c.label));
    EXPECT_EQ(strip.slider->picture().size(), QSize(135, 24));
    EXPECT_EQ(MarkerTipColumn(strip.slider->picture()), c.tip);
  }
}

// The value chosen is shown once the slider is told it, as the window does after the model took
// it.
TEST(ToneSliderTest, PressAndReleaseChooseTheValueUnderThePointer) {
  struct Case {
    const char* name;
    ToneParameter parameter;
    int x;
    float expected;
    const char* label;
    int tip;
  };
  // The value is the minimum plus (column - 4) / 127 of the range, with columns 1 to 3 and those
  // past 131 clamped to the ends. Column 67 gives 63 / 127 * 360 - 180 = -1.417. Its marker comes
  // out at 66, not 67, because the value rounded to float maps back to just under 63 and is cut to
  // 62. A ratio of 1 keeps its minus sign and reads -0.00%.
  const Case cases[] = {
      {"column 4 is the minimum", ToneParameter::kSurfaceY, 4, 0, "0.00%", 4},
      {"column 131 is the maximum", ToneParameter::kSurfaceY, 131, 1, "100.00%", 131},
      {"column 2 clamps to the minimum", ToneParameter::kSurfaceHue, 2, 0, "0.00", 4},
      {"beyond the right end", ToneParameter::kSurfaceHue, 134, 360, "360.00", 131},
      {"shadow hue offset at column 67", ToneParameter::kShadowHueOffset, 67, -1.41732287f, "-1.42",
       66},
      {"shadow ratio 1 darkens by minus zero", ToneParameter::kShadowYRatio, 131, 1, "-0.00%", 131},
      {"shade ratio at the minimum", ToneParameter::kShadeYRatio, 4, 0, "-100.00%", 4},
      {"surface saturation at the minimum", ToneParameter::kSurfaceSat, 4, 0, "0.00%", 4},
      {"shadow saturation at the maximum", ToneParameter::kShadowSatOffset, 131, 1, "+100.00%",
       131},
      {"shade saturation at the minimum", ToneParameter::kShadeSatOffset, 4, -1, "-100.00%", 4},
      {"shade hue offset at the maximum", ToneParameter::kShadeHueOffset, 131, 180, "+180.00", 131},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ParameterRange range = SpecOf(c.parameter).range;
    // The middle of the range differs from every expected value in the table, so a slider that
    // moved by itself on the press would be noticed.
    const float middle = (range.minimum + range.maximum) / 2;
    Strip strip(c.parameter, middle);
    QSignalSpy pressed(strip.slider, &ToneSlider::pressed);
    QSignalSpy chosen(strip.slider, &ToneSlider::valueChosen);
    QSignalSpy released(strip.slider, &ToneSlider::released);

    PressStrip(strip.slider, c.x);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(ChosenValues(chosen), std::vector<float>{c.expected});
    // The press has announced the new value, but the slider must still hold the old one until it
    // is told otherwise.
    EXPECT_EQ(strip.slider->value(), middle);
    EXPECT_EQ(released.count(), 0);

    // Plays the model's part by handing the chosen value back.
    strip.slider->SetValue(c.expected);
    EXPECT_EQ(strip.label->text(), QString::fromUtf8(c.label));
    EXPECT_EQ(MarkerTipColumn(strip.slider->picture()), c.tip);

    ReleaseStrip(strip.slider, c.x);
    // The release chooses once more at its own column, even though the pointer has not moved, so a
    // plain click emits the same value twice.
    EXPECT_EQ(ChosenValues(chosen), (std::vector<float>{c.expected, c.expected}));
    EXPECT_EQ(released.count(), 1);
    EXPECT_EQ(pressed.count(), 1);
  }
}

// Choosing and pressing are separate signals: at column 0 or further left no value is emitted, yet
// pressed and released still come once each. Columns 1 to 3 behave differently, since they clamp
// to the minimum.
TEST(ToneSliderTest, PressAtColumnZeroOrLeftOfItChoosesNothing) {
  struct Case {
    const char* name;
    int x;
  };
  const Case cases[] = {{"column 0", 0}, {"left of the strip", -3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Strip strip(ToneParameter::kSurfaceY, 0.5f);
    const QImage before = strip.slider->picture();
    QSignalSpy pressed(strip.slider, &ToneSlider::pressed);
    QSignalSpy chosen(strip.slider, &ToneSlider::valueChosen);
    QSignalSpy released(strip.slider, &ToneSlider::released);
    PressStrip(strip.slider, c.x);
    ReleaseStrip(strip.slider, c.x);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_EQ(released.count(), 1);
    EXPECT_EQ(strip.slider->value(), 0.5f);
    EXPECT_EQ(strip.label->text(), QStringLiteral("50.00%"));
    EXPECT_EQ(MarkerTipColumn(strip.slider->picture()), 4 + 63);
    EXPECT_EQ(strip.slider->picture(), before);
  }
}

TEST(ToneSliderTest, DragPastBothEndsClampsRightAndChoosesNothingLeft) {
  Strip strip(ToneParameter::kSurfaceHue, 0);
  QSignalSpy chosen(strip.slider, &ToneSlider::valueChosen);
  QSignalSpy released(strip.slider, &ToneSlider::released);
  PressStrip(strip.slider, 60);
  DragStrip(strip.slider, 300);
  DragStrip(strip.slider, 70);
  // Left of the strip the drag goes on but emits nothing, so the last chosen value stays the one
  // from column 70.
  DragStrip(strip.slider, -30);
  EXPECT_EQ(released.count(), 0);
  ReleaseStrip(strip.slider, -30);
  EXPECT_EQ(released.count(), 1);
  // Five events give three values: the press at 60, the drag to 300 clamped to 360, and the drag
  // to 70, which is 66 / 127 * 360 = 187.09. The drag and the release at -30 add none.
  EXPECT_EQ(ChosenValues(chosen),
            (std::vector<float>{ValueFromPointer(SpecOf(ToneParameter::kSurfaceHue).range, 60),
                                360.0f, 187.086609f}));
}

TEST(ToneSliderTest, MovesWithoutAPressOnTheStripChooseNothing) {
  Strip strip(ToneParameter::kSurfaceY, 0.95f);
  QSignalSpy chosen(strip.slider, &ToneSlider::valueChosen);
  // No press has come before this move, so it must be ignored although column 4 would be a valid
  // choice.
  DragStrip(strip.slider, 4);
  HoverAt(strip.slider, {4, 5});
  EXPECT_EQ(chosen.count(), 0);

  PressStrip(strip.slider, 10);
  ReleaseStrip(strip.slider, 10);
  DragStrip(strip.slider, 4);
  HoverAt(strip.slider, {4, 5});
  // The two values come from the press and the release at column 10. The moves that follow add
  // nothing, which shows that the release ended the drag.
  EXPECT_EQ(chosen.count(), 2);
  EXPECT_EQ(strip.label->text(), QStringLiteral("95.00%"));
}

// The slider never derives or moves by itself: the model decides what it shows.
TEST(ToneSliderTest, TheStripShowsWhatItIsToldNotWhatItChose) {
  Strip strip(ToneParameter::kSurfaceY, 0.95f);
  QSignalSpy chosen(strip.slider, &ToneSlider::valueChosen);
  PressStrip(strip.slider, 4);
  EXPECT_EQ(ChosenValues(chosen), std::vector<float>{0.0f});
  EXPECT_EQ(strip.slider->value(), 0.95f);
  EXPECT_EQ(strip.label->text(), QStringLiteral("95.00%"));
  // The marker still stands for 0.95, although the press was at column 4.
  EXPECT_EQ(MarkerTipColumn(strip.slider->picture()), 4 + 120);

  strip.slider->SetValue(0);
  EXPECT_EQ(strip.label->text(), QStringLiteral("0.00%"));
  EXPECT_EQ(MarkerTipColumn(strip.slider->picture()), 4);
}

TEST(ToneSliderTest, ANewBarReplacesTheBarAndLeavesTheMarker) {
  Strip strip(ToneParameter::kSurfaceSat, 1);
  const QImage before = strip.slider->picture();
  for (const int x : {50, 90, 120}) {
    SCOPED_TRACE(x);
    // Three different hues give three bars, so a bar that was set once and then kept would fail in
    // a later pass.
    const QImage bar = SatBarPicture(ValueFromPointer(SpecOf(ToneParameter::kSurfaceHue).range, x));
    strip.slider->SetBar(bar);
    const QImage shown = strip.slider->picture();
    // The bar covers the 127 columns from column 4 and is compared in its own format, since QImage
    // treats images of different formats as unequal.
    EXPECT_EQ(shown.copy(4, 0, 127, 6).convertToFormat(QImage::Format_RGB888), bar);
    // The remaining 18 rows hold the marker and must match the picture taken before any bar was
    // set.
    EXPECT_EQ(shown.copy(0, kMarkerTop, 135, 18), before.copy(0, kMarkerTop, 135, 18));
    EXPECT_EQ(strip.label->text(), QStringLiteral("100.00%"));
  }
}

TEST(ToneSliderTest, OutOfRangeValuesShowTheirNumberAndAMarkerOffTheStrip) {
  struct Case {
    const char* name;
    float value;
    const char* label;
  };
  // The range is -180 to 180. A value of 400 would put the marker near column 208, past the
  // strip's 135 columns, and -340.38 would put it left of column 0. The number is neither clamped
  // nor wrapped, so the label and value() both keep it.
  const Case cases[] = {{"beyond the maximum", 400, "+400.00"},
                        {"an offset that is not wrapped", -340.38f, "-340.38"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Strip strip(ToneParameter::kShadowHueOffset, c.value);
    EXPECT_EQ(strip.label->text(), QString::fromUtf8(c.label));
    EXPECT_TRUE(MarkerRowsAreBare(strip.slider->picture()));
    EXPECT_EQ(strip.slider->value(), c.value);
  }
}

TEST(ToneSliderTest, AsksALayoutForItsDefaultSizeAndTakesOnlyExtraWidth) {
  QWidget parent;
  auto* layout = new QHBoxLayout(&parent);
  auto* slider = new ToneSlider(&parent, ToneParameter::kSurfaceY, new QLabel(&parent));
  layout->addWidget(slider);
  EXPECT_EQ(slider->sizeHint(), QSize(135, 24));
  EXPECT_EQ(slider->minimumSizeHint(), QSize(135, 24));
  EXPECT_EQ(slider->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
  EXPECT_EQ(slider->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
  parent.resize(400, 100);
  parent.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
  // The layout's margins take some of the 400 pixels, so the test asks only for clearly more than
  // the default 135. The height must not follow the window's 100.
  EXPECT_GT(slider->width(), 300);
  EXPECT_EQ(slider->height(), 24);
  EXPECT_EQ(slider->picture().size(), slider->size());
}

// A strip of any width draws its bar over all but four columns on each side and spreads the range
// over them; at the default width that is the bar and the columns it always had.
TEST(ToneSliderTest, AWiderStripDrawsItsBarAtItsWidthAndChoosesMoreFinely) {
  struct Case {
    const char* name;
    int width;
    int pressColumn;
    float pressValue;
    int tipOfHalf;
  };
  // The wide strip has 263 - 8 = 255 bar columns. Column 67 is 63 columns into the bar in both
  // cases, so it chooses 63 / 127 on one and the finer 63 / 255 on the other. The marker for 0.5
  // falls at 63.5 and 127.5, cut to 63 and 127.
  const Case cases[] = {
      {"the default width", 135, 67, static_cast<float>(63.0L / 127), 4 + 63},
      {"twice the columns", 263, 67, static_cast<float>(63.0L / 255), 4 + 127},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget parent;
    auto* label = new QLabel(&parent);
    auto* slider = new ToneSlider(&parent, ToneParameter::kSurfaceY, label);
    slider->setGeometry(0, 0, c.width, 24);
    slider->SetValue(0.5f);
    const int bar = c.width - 8;
    EXPECT_EQ(slider->barColumns(), bar);
    const QImage shown = slider->picture();
    ASSERT_EQ(shown.size(), QSize(c.width, 24));
    EXPECT_EQ(shown.copy(4, 0, bar, 6).convertToFormat(QImage::Format_RGB888),
              BarPicture(0, {bar, 6}));
    EXPECT_EQ(MarkerTipColumn(shown), c.tipOfHalf);
    EXPECT_EQ(label->text(), QStringLiteral("50.00%"));

    QSignalSpy chosen(slider, &ToneSlider::valueChosen);
    PressStrip(slider, c.pressColumn);
    ReleaseStrip(slider, c.pressColumn);
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_End);
    QTest::keyClick(slider, Qt::Key_Home);
    // Press and release each emit the value under the pointer, while a key emits once: End chooses
    // the maximum and Home the minimum.
    EXPECT_EQ(ChosenValues(chosen), (std::vector<float>{c.pressValue, c.pressValue, 1, 0}));
  }
}

// How the window sets up and wires its nine sliders.
using SlidersInWindowTest = PanelTest<ToneControls>;

TEST_F(SlidersInWindowTest, StartAtTheDefaultParameters) {
  struct Case {
    const char* name;
    float value;
    int tip;
  };
  // These are the same columns as for a slider on its own, so the panel must give each slider its
  // matching parameter and the model's starting value.
  const Case cases[] = {
      {"surfaceLuminanceSlider", 0.95f, 4 + 120},
      {"surfaceHueSlider", 0, 4},
      {"surfaceSaturationSlider", 1, 4 + 127},
      {"shadowLuminanceSlider", 0.75f, 4 + 95},
      {"shadowHueSlider", 0, 4 + 63},
      {"shadowSaturationSlider", 0, 4 + 63},
      {"shadeLuminanceSlider", 0.75f, 4 + 95},
      {"shadeHueSlider", 0, 4 + 63},
      {"shadeSaturationSlider", 0, 4 + 63},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ToneSlider* slider = Find<ToneSlider>(c.name);
    EXPECT_EQ(slider->value(), c.value);
    EXPECT_EQ(MarkerTipColumn(slider->picture()), c.tip);
  }
}

TEST_F(SlidersInWindowTest, PressOnALuminanceRatioShowsTheCustomPresetWithoutChoosingIt) {
  struct Case {
    const char* name;
    const char* slider;
    int expectedIndex;
  };
  // Index 0 is the custom item. Only the two ratio sliders bring it up, because a preset sets
  // those two ratios and not the surface luminance.
  const Case cases[] = {{"shadow ratio", "shadowLuminanceSlider", 0},
                        {"shade ratio", "shadeLuminanceSlider", 0},
                        {"surface luminance leaves the preset", "surfaceLuminanceSlider", 11}};
  auto* presets = Find<WeightPresetBox>("weightPresetBox");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Selecting by program does not emit activated, and the spies are made afterwards, so they see
    // only what the press causes.
    presets->setCurrentIndex(11);
    QSignalSpy activated(presets, &QComboBox::activated);
    QSignalSpy ratios(presets, &WeightPresetBox::ratiosChosen);
    // Column 0 emits pressed without choosing a value. The switch to the custom item must
    // therefore hang on the press alone, and the ratios in the model stay at 0.75.
    PressStrip(Find<ToneSlider>(c.slider), 0);
    ReleaseStrip(Find<ToneSlider>(c.slider), 0);
    EXPECT_EQ(presets->currentIndex(), c.expectedIndex);
    EXPECT_EQ(activated.count(), 0);
    EXPECT_EQ(ratios.count(), 0);
    EXPECT_EQ(editor.params().shadowYRatio, 0.75f);
    EXPECT_EQ(editor.params().shadeYRatio, 0.75f);
  }
}

TEST_F(SlidersInWindowTest, DraggingTheSurfaceHueRecolorsTheSaturationBarButNotItsMarker) {
  auto* hue = Find<ToneSlider>("surfaceHueSlider");
  const ToneSlider* saturation = Find<ToneSlider>("surfaceSaturationSlider");
  const QImage before = saturation->picture();
  PressStrip(hue, 50);
  for (const int x : {50, 90, 120}) {
    SCOPED_TRACE(x);
    // Each step goes from the hue slider to the model and from there to the other slider's bar.
    // The first step repeats the column of the press.
    DragStrip(hue, x);
    EXPECT_EQ(editor.params().surfaceHue,
              ValueFromPointer(SpecOf(ToneParameter::kSurfaceHue).range, x));
    const QImage shown = saturation->picture();
    EXPECT_EQ(shown.copy(4, 0, 127, 6).convertToFormat(QImage::Format_RGB888),
              SatBarPicture(editor.params().surfaceHue));
    // The saturation itself has not changed, so everything below its bar must stay pixel for pixel
    // the same.
    EXPECT_EQ(shown.copy(0, kMarkerTop, 135, 18), before.copy(0, kMarkerTop, 135, 18));
  }
  ReleaseStrip(hue, 120);
}

TEST_F(SlidersInWindowTest, WithTheWheelShownTheLuminanceStripsStillChoose) {
  Find<QToolButton>("wheelViewButton")->click();
  Settle();
  auto* luminance = Find<ToneSlider>("surfaceLuminanceSlider");
  // Column 4 chooses 0. The marker's arrival there shows that the model took the value and told
  // the slider.
  PressStrip(luminance, 4);
  ReleaseStrip(luminance, 4);
  EXPECT_EQ(editor.params().surfaceY, 0.0f);
  EXPECT_EQ(MarkerTipColumn(luminance->picture()), 4);
}

}  // namespace
}  // namespace tintfolio
