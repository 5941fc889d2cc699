#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "editor/widgets/slider_scale.h"
#include "editor/widgets/tone_slider.h"
#include "tests/editor/window/editor_fixture.h"

namespace tintfolio {
namespace {

class WindowKeysTest : public EditorTest {
 protected:
  ToneSlider* Slider(const char* name) { return Find<ToneSlider>(name); }
};

// The two view buttons are one exclusive group: Tab stops at the group once, as at radio buttons.
TEST_F(WindowKeysTest, TabGoesThroughTheControlsInReadingOrder) {
  const char* const order[] = {"weightPresetBox",
                               "lightnessModelBox",
                               "surfaceLuminanceSlider",
                               "shadowLuminanceSlider",
                               "shadeLuminanceSlider",
                               "wheelViewButton",
                               "surfaceHueSlider",
                               "surfaceSaturationSlider",
                               "shadowHueSlider",
                               "shadowSaturationSlider",
                               "shadeHueSlider",
                               "shadeSaturationSlider",
                               "surfaceColorField",
                               "shadowColorField",
                               "shadeColorField",
                               "colorPreviewCheck",
                               "gradientCheck",
                               "colorSetNameEdit",
                               "paletteList",
                               "deleteButton",
                               "addButton",
                               "pickSurfaceButton",
                               "pickShadowButton",
                               "pickShadeButton",
                               "pickBackgroundButton",
                               "weightPresetBox"};
  window->findChild<QWidget*>(QStringLiteral("weightPresetBox"))->setFocus();
  for (const char* name : order) {
    SCOPED_TRACE(name);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), name);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
}

// With the wheel shown in place of the colour strips, Tab stops at the wheel where they were.
TEST_F(WindowKeysTest, TabReachesTheWheelInPlaceOfTheColorStrips) {
  QTest::mouseClick(Find<QWidget>("wheelViewButton"), Qt::LeftButton);
  const char* const order[] = {"shadeLuminanceSlider", "wheelViewButton",  "hueSaturationWheel",
                               "surfaceColorField",    "shadowColorField", "shadeColorField",
                               "colorPreviewCheck"};
  Find<QWidget>("shadeLuminanceSlider")->setFocus();
  for (const char* name : order) {
    SCOPED_TRACE(name);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), name);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
}

TEST_F(WindowKeysTest, EachArrowStepIsOneUndoStep) {
  ToneSlider* strip = Slider("surfaceLuminanceSlider");
  strip->setFocus();
  const float start = window->toneEditor().params().surfaceY;
  const int startColumn = MarkerColumn({0, 1}, start);
  for (int i = 0; i < 3; ++i) QTest::keyClick(strip, Qt::Key_Right);
  EXPECT_EQ(MarkerColumn({0, 1}, window->toneEditor().params().surfaceY), startColumn + 3);
  EXPECT_EQ(strip->value(), window->toneEditor().params().surfaceY);
  EXPECT_EQ(window->history().stack().count(), 3);
  QTest::keyClick(strip, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(MarkerColumn({0, 1}, window->toneEditor().params().surfaceY), startColumn + 2);
}

TEST_F(WindowKeysTest, TypedLuminanceGivesTheSameTonesAsSettingItExactly) {
  ToneSlider* strip = Slider("surfaceLuminanceSlider");
  strip->setFocus();
  QTest::keyClick(strip, Qt::Key_Return);
  ASSERT_NE(strip->valueField(), nullptr);
  strip->valueField()->clear();
  QTest::keyClicks(strip->valueField(), QStringLiteral("50"));
  QTest::keyClick(strip->valueField(), Qt::Key_Return);

  ToneEditor expected;
  expected.SetParameter(ToneParameter::kSurfaceY, 0.5f);
  EXPECT_EQ(window->toneEditor().params().surfaceY, 0.5f);
  EXPECT_EQ(window->toneEditor().tones().colors, expected.tones().colors);
  EXPECT_EQ(window->history().stack().count(), 1);
  EXPECT_EQ(QApplication::focusWidget(), strip);
}

}  // namespace
}  // namespace tintfolio
