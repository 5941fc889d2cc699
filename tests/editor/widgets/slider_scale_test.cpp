#include "editor/widgets/slider_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace tintfolio {
namespace {

constexpr StripRange kUnit{0, 1};
constexpr StripRange kHue{0, 360};
constexpr StripRange kHueOffset{-180, 180};
constexpr StripRange kSatOffset{-1, 1};

TEST(StripScaleTest, ValueFromPointerMapsColumnsFourTo131OntoTheRange) {
  struct Case {
    const char* name;
    StripRange range;
    int x;
    float expected;
  };
  const Case cases[] = {
      {"column 4 is the minimum", kUnit, 4, 0.0f},
      {"column 131 is the maximum", kUnit, 131, 1.0f},
      {"columns 1 to 3 clamp to the minimum", kHueOffset, 1, -180.0f},
      {"column 3 clamps to the minimum", kSatOffset, 3, -1.0f},
      {"beyond column 131 clamps to the maximum", kHue, 400, 360.0f},
      {"one column is 1/127 of the range", kHueOffset, 67, -1.41732287f},
      {"the middle of a hue strip", kHue, 70, 187.086609f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ValueFromPointer(c.range, c.x), c.expected);
  }
}

TEST(StripScaleTest, MarkerColumnFollowsTheValueAndStaysDefinedFarOutOfRange) {
  struct Case {
    const char* name;
    StripRange range;
    float value;
    int expected;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {"the minimum sits at bar column 0", kHueOffset, -180, 0},
      {"the maximum sits at bar column 127", kUnit, 1, 127},
      {"truncated toward zero", kUnit, 0.95f, 120},
      {"a float just below a column truncates to the one before", kHueOffset, -1.41732287f, 62},
      {"slightly out of range still reaches the strip", kUnit, 1.05f, 133},
      {"slightly below the range", kHueOffset, -190, -3},
      {"far beyond the maximum", kHueOffset, 400, 135},
      {"absurdly beyond the maximum", kUnit, 1e30f, 135},
      {"absurdly below the minimum", kUnit, -1e30f, -9},
      {"not a number", kUnit, nan, -9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MarkerColumn(c.range, c.value), c.expected);
  }
}

// A strip 263 columns wide has 255 bar columns: twice as many steps as the default, the ends at
// columns 4 and 259.
TEST(StripScaleTest, AWiderStripSpreadsTheRangeOverItsColumns) {
  constexpr int kWideBar = 255;
  ASSERT_EQ(BarColumnsOf(263), kWideBar);
  ASSERT_EQ(BarColumnsOf(135), kDefaultBarColumns);
  EXPECT_EQ(LastValueColumn(kWideBar), 259);
  EXPECT_EQ(LastValueColumn(kDefaultBarColumns), kStripLastValueColumn);
  struct Case {
    const char* name;
    StripRange range;
    int x;
    float value;
    int marker;
  };
  const Case cases[] = {
      {"column 4 is the minimum", kUnit, 4, 0.0f, 0},
      {"the last column is the maximum", kUnit, 259, 1.0f, 255},
      {"beyond it clamps", kHue, 300, 360.0f, 255},
      {"one column is 1/255 of the range", kUnit, 5, static_cast<float>(1.0L / 255), 1},
      {"a fifth of the columns is a fifth of the range", kUnit, 4 + 51, 0.2f, 51},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const float value = ValueFromPointer(c.range, c.x, kWideBar);
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(MarkerColumn(c.range, value, kWideBar), c.marker);
  }
  EXPECT_EQ(MarkerColumn(kUnit, 1e30f, kWideBar), 263);
  EXPECT_EQ(MarkerColumn(kUnit, -1e30f, kWideBar), -9);
}

TEST(StripScaleTest, StepsOnAWiderStripAreOneOfItsColumnsAndStopAtItsEnds) {
  constexpr int kWideBar = 255;
  struct Case {
    const char* name;
    float value;
    int columns;
    int marker;
  };
  const Case cases[] = {
      {"one column right", 0.5f, 1, 128},  {"one column left", 0.5f, -1, 126},
      {"ten columns right", 0, 10, 10},    {"kept at the right end", 1, 10, 255},
      {"kept at the left end", 0, -10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int x = SteppedColumn(kUnit, c.value, c.columns, kWideBar);
    EXPECT_GE(x, kStripFirstValueColumn);
    EXPECT_LE(x, LastValueColumn(kWideBar));
    EXPECT_EQ(MarkerColumn(kUnit, ValueFromPointer(kUnit, x, kWideBar), kWideBar), c.marker);
  }
}

TEST(StripScaleTest, LabelTextHasItsFormsTwoDecimalsAndTheUpwardLift) {
  struct Case {
    const char* name;
    LabelForm form;
    float value;
    const char* expected;
  };
  const Case cases[] = {
      {"percent", LabelForm::kPercent, 0.95f, "95.00%"},
      {"percent zero", LabelForm::kPercent, 0, "0.00%"},
      {"percent lifted over a halfway point", LabelForm::kPercent, 0.00125f, "0.13%"},
      {"degrees", LabelForm::kDegrees, 210, "210.00"},
      {"degrees lifted over a halfway point", LabelForm::kDegrees, 2.675f, "2.68"},
      {"darkening", LabelForm::kDarkening, 0.75f, "-25.00%"},
      {"darkening of ratio 1 keeps its minus", LabelForm::kDarkening, 1, "-0.00%"},
      {"darkening of a preset ratio", LabelForm::kDarkening, 0.6f, "-40.00%"},
      {"a ratio above 1 lightens", LabelForm::kDarkening, 1.25f, "+25.00%"},
      {"signed degrees positive", LabelForm::kSignedDegrees, 15, "+15.00"},
      {"signed degrees negative", LabelForm::kSignedDegrees, -15, "-15.00"},
      {"signed degrees zero has no sign", LabelForm::kSignedDegrees, 0, "0.00"},
      {"signed degrees one column off centre", LabelForm::kSignedDegrees, -1.41732287f, "-1.42"},
      {"signed degrees out of range", LabelForm::kSignedDegrees, 400, "+400.00"},
      {"signed percent positive", LabelForm::kSignedPercent, 0.2f, "+20.00%"},
      {"signed percent negative", LabelForm::kSignedPercent, -0.2f, "-20.00%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StripLabelText(c.form, c.value), c.expected);
  }
}

// The largest floats a file may hold show with one sign each, whatever the form.
TEST(StripScaleTest, HugeValuesShowOneSign) {
  const float most = std::numeric_limits<float>::max();
  const LabelForm forms[] = {LabelForm::kPercent, LabelForm::kDegrees, LabelForm::kDarkening,
                             LabelForm::kSignedDegrees, LabelForm::kSignedPercent};
  for (const LabelForm form : forms) {
    for (const float value : {most, -most}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(form)) + (value > 0 ? " +" : " -"));
      const std::string text = StripLabelText(form, value);
      EXPECT_EQ(text.find("--"), std::string::npos) << text;
      EXPECT_EQ(text.find("+-"), std::string::npos) << text;
      EXPECT_NE(text.find("3402823"), std::string::npos) << text;
    }
  }
}

}  // namespace
}  // namespace tintfolio
