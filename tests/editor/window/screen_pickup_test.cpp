#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "tests/editor/window/editor_fixture.h"

namespace tintfolio {
namespace {

using ScreenPickupTest = EditorTest;

constexpr TColor kRed = MakeColor(255, 0, 0);
constexpr TColor kYellow = MakeColor(255, 255, 0);
constexpr TColor kCyan = MakeColor(0, 255, 255);
constexpr TColor kMagenta = MakeColor(255, 0, 255);
constexpr TColor kWhite = MakeColor(255, 255, 255);
constexpr TColor kBlack = MakeColor(0, 0, 0);
constexpr TColor kMidGrey = GreyColor(128);
constexpr TColor kOrange = MakeColor(255, 85, 0);  // hue 20
constexpr TColor kRose = MakeColor(255, 0, 85);    // hue 340
constexpr TColor kBrown = MakeColor(128, 64, 0);   // hue 30, value 0.502

void ExpectParams(const ToneParams& got, const ToneParams& want) {
  auto near = [](float a, float b) {
    return std::fabs(static_cast<double>(a) - b) <= 1e-5 * std::max(1.0, std::fabs(b + 0.0));
  };
  struct Field {
    const char* name;
    float ToneParams::*member;
  };
  const Field fields[] = {{"surfaceY", &ToneParams::surfaceY},
                          {"shadowYRatio", &ToneParams::shadowYRatio},
                          {"shadeYRatio", &ToneParams::shadeYRatio},
                          {"surfaceHue", &ToneParams::surfaceHue},
                          {"shadowHueOffset", &ToneParams::shadowHueOffset},
                          {"shadeHueOffset", &ToneParams::shadeHueOffset},
                          {"surfaceSat", &ToneParams::surfaceSat},
                          {"shadowSatOffset", &ToneParams::shadowSatOffset},
                          {"shadeSatOffset", &ToneParams::shadeSatOffset}};
  for (const Field& f : fields) {
    EXPECT_TRUE(near(got.*f.member, want.*f.member))
        << f.name << " is " << got.*f.member << ", expected " << want.*f.member;
  }
}

TEST_F(ScreenPickupTest, PickedColorBecomesToneParameters) {
  struct Case {
    const char* name;
    ToneParams before;
    TColor pixel;
    QAction* TForm1::*command;
    ToneParams after;
  };
  // The defaults: surfaceY 0.95, ratios 0.75, surface hue 0 and saturation 1, offsets 0.
  const Case cases[] = {
      {"F1 pure red", {}, kRed, &TForm1::N12, {.surfaceY = 0.3f, .surfaceHue = 0, .surfaceSat = 1}},
      {"F1 mid grey",
       {},
       kMidGrey,
       &TForm1::N12,
       {.surfaceY = 0.5019608f, .surfaceHue = 0, .surfaceSat = 0}},
      {"F1 black", {}, kBlack, &TForm1::N12, {.surfaceY = 0, .surfaceHue = 0, .surfaceSat = 0}},
      {"F1 yellow",
       {},
       kYellow,
       &TForm1::N12,
       {.surfaceY = 0.89f, .surfaceHue = 60, .surfaceSat = 1}},
      {"F1 magenta",
       {},
       kMagenta,
       &TForm1::N12,
       {.surfaceY = 0.41f, .surfaceHue = 300, .surfaceSat = 1}},
      {"F1 takes saturation times value",
       {},
       kBrown,
       &TForm1::N12,
       {.surfaceY = 0.2986667f, .surfaceHue = 30, .surfaceSat = 0.5019608f}},

      {"F2 hue 20 against surface 350 is +30",
       {.surfaceHue = 350},
       kOrange,
       &TForm1::N13,
       {.shadowYRatio = 0.5228070f, .surfaceHue = 350, .shadowHueOffset = 30}},
      {"F2 hue 340 against surface 10 is -30",
       {.surfaceHue = 10},
       kRose,
       &TForm1::N13,
       {.shadowYRatio = 0.3543860f, .surfaceHue = 10, .shadowHueOffset = -30}},
      {"F2 difference of exactly 180 stays",
       {},
       kCyan,
       &TForm1::N13,
       {.shadowYRatio = 0.7368421f, .shadowHueOffset = 180}},
      {"F2 difference of exactly -180 stays",
       {.surfaceHue = 180},
       kRed,
       &TForm1::N13,
       {.shadowYRatio = 0.3157895f, .surfaceHue = 180, .shadowHueOffset = -180}},
      {"F2 brighter than the surface gives ratio 1",
       {.surfaceY = 0.2f},
       kWhite,
       &TForm1::N13,
       {.surfaceY = 0.2f, .shadowYRatio = 1}},
      {"F2 black on a black surface gives ratio 1",
       {.surfaceY = 0},
       kBlack,
       &TForm1::N13,
       {.surfaceY = 0, .shadowYRatio = 1}},
      {"F2 less saturated than the surface gives offset 0",
       {},
       kMidGrey,
       &TForm1::N13,
       {.shadowYRatio = 0.5283798f}},
      {"F2 offset above 1 is stored",
       {.surfaceSat = -0.5f},
       kRed,
       &TForm1::N13,
       {.shadowYRatio = 0.3157895f, .surfaceSat = -0.5f, .shadowSatOffset = 1.5f}},

      {"F3 ratio to the shadow's luminance",
       {.surfaceY = 0.8f, .shadowYRatio = 0.5f},
       kRed,
       &TForm1::N14,
       {.surfaceY = 0.8f, .shadowYRatio = 0.5f, .shadeYRatio = 0.75f}},
      {"F3 brighter than the shadow gives ratio 1",
       {.shadowYRatio = 0.25f},
       kWhite,
       &TForm1::N14,
       {.shadowYRatio = 0.25f, .shadeYRatio = 1, .shadeSatOffset = -1}},
      {"F3 black on a black shadow gives ratio 1",
       {.shadowYRatio = 0},
       kBlack,
       &TForm1::N14,
       {.shadowYRatio = 0, .shadeYRatio = 1, .shadeSatOffset = -1}},
      {"F3 saturation offset bounded below by -1",
       {.shadowSatOffset = 0.5f},
       kMidGrey,
       &TForm1::N14,
       {.shadeYRatio = 0.7045063f, .shadowSatOffset = 0.5f, .shadeSatOffset = -1}},
      {"F3 shadow hue 300 + 90 is taken as 30",
       {.surfaceHue = 300, .shadowHueOffset = 90},
       kRed,
       &TForm1::N14,
       {.shadeYRatio = 0.4210526f,
        .surfaceHue = 300,
        .shadowHueOffset = 90,
        .shadeHueOffset = -30}},
      {"F3 shadow hue of exactly 360 stays 360",
       {.surfaceHue = 270, .shadowHueOffset = 90},
       kCyan,
       &TForm1::N14,
       {.shadeYRatio = 0.9824561f,
        .surfaceHue = 270,
        .shadowHueOffset = 90,
        .shadeHueOffset = -180}},
      {"F3 saturation offset has no upper limit",
       {.surfaceSat = 0.2f, .shadowSatOffset = -1},
       kRed,
       &TForm1::N14,
       {.shadeYRatio = 0.4210526f,
        .surfaceSat = 0.2f,
        .shadowSatOffset = -1,
        .shadeSatOffset = 1.8f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form->SetParams(c.before);
    desktop->screenPixel = c.pixel;
    (form.get()->*c.command)->trigger();
    ExpectParams(form->CurrentParams(), c.after);
    EXPECT_EQ(form->slots[0].params, form->CurrentParams());
    EXPECT_EQ(form->pC1->color(),
              ColorFromRgb(DeriveTones(form->CurrentParams())[kSurface].color));
    EXPECT_EQ(form->pC3->color(), ColorFromRgb(DeriveTones(form->CurrentParams())[kShade].color));
    EXPECT_TRUE(desktop->errors.empty());
  }
}

TEST_F(ScreenPickupTest, OutOfRangeValuesShowOnTheStripsUnclamped) {
  struct Case {
    const char* name;
    ToneParams before;
    QAction* TForm1::*command;
    QLabel* TForm1::*label;
    const char* text;
  };
  const Case cases[] = {
      {"F2 shadow saturation offset 1.5",
       {.surfaceSat = -0.5f},
       &TForm1::N13,
       &TForm1::lS2,
       "+150.00%"},
      {"F3 shade saturation offset 1.8",
       {.surfaceSat = 0.2f, .shadowSatOffset = -1},
       &TForm1::N14,
       &TForm1::lS3,
       "+180.00%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form->SetParams(c.before);
    desktop->screenPixel = kRed;
    (form.get()->*c.command)->trigger();
    EXPECT_EQ((form.get()->*c.label)->text(), QString::fromUtf8(c.text));
  }
}

TEST_F(ScreenPickupTest, PickupWritesTheCurrentSlotAndLeavesTheDocumentAlone) {
  QTest::mouseClick(form->pbPalette, Qt::LeftButton, {}, QPoint(60, 60));
  desktop->screenPixel = kRed;
  form->N12->trigger();
  EXPECT_EQ(form->currentSlot, 2);
  EXPECT_EQ(form->slots[2].params, form->CurrentParams());
  EXPECT_EQ(form->slots[2].surfaceColor, form->pC1->color());
  EXPECT_EQ(form->slots[0].params, ToneParams{});
  EXPECT_FALSE(form->modified);
}

TEST_F(ScreenPickupTest, F5TakesThePreviewBackgroundOnly) {
  desktop->screenPixel = MakeColor(10, 20, 30);
  form->N9->trigger();
  EXPECT_EQ(form->previewBgR, 10);
  EXPECT_EQ(form->previewBgG, 20);
  EXPECT_EQ(form->previewBgB, 30);
  EXPECT_EQ(form->CurrentParams(), ToneParams{});
  EXPECT_TRUE(desktop->errors.empty());
}

TEST_F(ScreenPickupTest, UnreadableScreenChangesNothingAndSaysSo) {
  struct Case {
    const char* name;
    QAction* TForm1::*command;
  };
  const Case cases[] = {
      {"F1", &TForm1::N12}, {"F2", &TForm1::N13}, {"F3", &TForm1::N14}, {"F5", &TForm1::N9}};
  const ToneParams before{.surfaceY = 0.5f, .surfaceHue = 200, .shadowHueOffset = 20};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form->SetParams(before);
    form->UpdateTones();
    const TColor surface = form->pC1->color();
    desktop->errors.clear();
    desktop->screenPixel.reset();
    (form.get()->*c.command)->trigger();
    ASSERT_EQ(desktop->errors.size(), 1u);
    EXPECT_EQ(desktop->errors[0], QString::fromUtf8("画面の色を読み取れません。"));
    EXPECT_EQ(form->CurrentParams(), before);
    EXPECT_EQ(form->pC1->color(), surface);
    EXPECT_EQ(form->previewBgR, 192);
  }
}

TEST_F(ScreenPickupTest, FunctionKeysPickWhileTheWindowHasTheFocus) {
  struct Case {
    const char* name;
    Qt::Key key;
    float ToneParams::*changed;
    float value;
  };
  const Case cases[] = {{"F1 surface", Qt::Key_F1, &ToneParams::surfaceY, 0.3f},
                        {"F2 shadow", Qt::Key_F2, &ToneParams::shadowYRatio, 0.3157895f},
                        {"F3 shade", Qt::Key_F3, &ToneParams::shadeYRatio, 0.4210526f}};
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form->SetParams({});
    desktop->screenPixel = kRed;
    QTest::keyClick(form.get(), c.key);
    EXPECT_NEAR(form->CurrentParams().*c.changed, c.value, 1e-6);
  }
  desktop->screenPixel = kYellow;
  QTest::keyClick(form.get(), Qt::Key_F5);
  EXPECT_EQ(form->previewBgB, 0);
}

}  // namespace
}  // namespace tintfolio
