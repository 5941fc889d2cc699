#include "palette/color_set_line.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <random>

#include "base/errors.h"
#include "tests/support/error_message.h"
#include "tests/support/worked_examples.h"

namespace tintfolio {
namespace {

const std::string kTwelveNumbers =
    "0x000000FF,0x00C0C0C0,0x00000000,0x3F733333,0x00000000,0x3F800000,0x3F400000,0xC1200000,"
    "0xBF000000,0x3F400000,0x00000000,0x00000000";

std::array<std::uint32_t, 9> BitsOf(const ToneParams& p) {
  return {std::bit_cast<std::uint32_t>(p.surfaceY),
          std::bit_cast<std::uint32_t>(p.shadowYRatio),
          std::bit_cast<std::uint32_t>(p.shadeYRatio),
          std::bit_cast<std::uint32_t>(p.surfaceHue),
          std::bit_cast<std::uint32_t>(p.shadowHueOffset),
          std::bit_cast<std::uint32_t>(p.shadeHueOffset),
          std::bit_cast<std::uint32_t>(p.surfaceSat),
          std::bit_cast<std::uint32_t>(p.shadowSatOffset),
          std::bit_cast<std::uint32_t>(p.shadeSatOffset)};
}

TEST(ColorSetLineTest, DefaultSlotLineParsesAndFormatsBackByteForByte) {
  const ColorSet set = ParseColorSet(kDefaultSlotLine);
  EXPECT_EQ(set.surfaceColor, 0x808080u);
  EXPECT_EQ(set.shadowColor, 0xA0A0A0u);
  EXPECT_EQ(set.shadeColor, 0xC0C0C0u);
  EXPECT_EQ(set.params, (ToneParams{0.95f, 0.75f, 0.75f, 0, 0, 0, 1.0f, 0, 0}));
  EXPECT_EQ(set.name, kSlotName);
  EXPECT_EQ(FormatColorSet(set), kDefaultSlotLine);
}

TEST(ColorSetLineTest, WritesEachFieldInItsPlaceAsUpperCaseHex) {
  ColorSet set;
  set.surfaceColor = MakeColor(255, 0, 0);
  set.shadowColor = GreyColor(192);
  set.params.shadowHueOffset = -10.0f;
  set.params.shadowSatOffset = -0.5f;
  EXPECT_EQ(FormatColorSet(set), kTwelveNumbers + ",");
  set.name = "a b";
  EXPECT_EQ(FormatColorSet(set), kTwelveNumbers + ",a b");
}

TEST(ColorSetLineTest, ReadsFieldsByTheSplittingRule) {
  struct Case {
    const char* name;
    std::string line;
    std::string expectedName;
  };
  const Case cases[] = {
      {"trailing comma, empty name", kTwelveNumbers + ",", ""},
      {"no trailing comma", kTwelveNumbers, ""},
      {"name stops at a comma", kTwelveNumbers + ",red,blue", "red"},
      {"commas before the name are skipped", kTwelveNumbers + ",,,word", "word"},
      {"leading blanks stay in the name", kTwelveNumbers + ",  two blanks", "  two blanks"},
      {"commas at the start are skipped", ",," + kTwelveNumbers + ",n", "n"},
      {"a run of commas between numbers",
       "0x000000FF,,,0x00C0C0C0" + kTwelveNumbers.substr(21) + ",n", "n"},
      {"Japanese name", kTwelveNumbers + ",\x94\xA7", "\x94\xA7"},
      {"a line far longer than 511 bytes", kTwelveNumbers + "," + std::string(2000, 'n'),
       std::string(2000, 'n')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ColorSet set = ParseColorSet(c.line);
    EXPECT_EQ(set.name, c.expectedName);
    EXPECT_EQ(set.surfaceColor, 0xFFu);
    EXPECT_EQ(set.shadowColor, 0xC0C0C0u);
    EXPECT_EQ(set.params.shadowHueOffset, -10.0f);
    EXPECT_EQ(set.params.shadowSatOffset, -0.5f);
    EXPECT_EQ(set.params.surfaceSat, 1.0f);
  }
}

TEST(ColorSetLineTest, ReadsNumbersWrittenInOtherForms) {
  const ColorSet set = ParseColorSet(
      "  255,$c0c0c0,x0,1064514355,0X0,+0x3f800000,X3F400000,-1054867456,$BF000000,0x3F400000,"
      "-0,0x00000000");
  EXPECT_EQ(set.surfaceColor, 0xFFu);
  EXPECT_EQ(set.shadowColor, 0xC0C0C0u);
  EXPECT_EQ(set.params, (ToneParams{0.95f, 0.75f, 0.75f, 0, -10.0f, 0, 1.0f, -0.5f, 0}));
}

TEST(ColorSetLineTest, RefusesFieldsThatAreNotIntegersNamingTheField) {
  struct Case {
    const char* name;
    std::string line;
    std::string message;
  };
  const std::string elevenNumbers = kTwelveNumbers.substr(0, kTwelveNumbers.rfind(','));
  const Case cases[] = {
      {"empty line", "", "'' は整数ではありません"},
      {"only commas", ",,,", "'' は整数ではありません"},
      {"eleven numbers", elevenNumbers, "'' は整数ではありません"},
      {"eleven numbers and a name", elevenNumbers + ",name", "'name' は整数ではありません"},
      {"blank after hex digits", "0x3F800000 ," + kTwelveNumbers,
       "'0x3F800000 ' は整数ではありません"},
      {"letter beyond F", "0x3F80000G," + kTwelveNumbers, "'0x3F80000G' は整数ではありません"},
      {"tab before a number", "\t5," + kTwelveNumbers, "'\t5' は整数ではありません"},
      {"Japanese text", "\x94\xA7," + kTwelveNumbers, "'肌' は整数ではありません"},
      {"bad field further on", "1,2,3,4,5,6,7,8,9,10,11,1.5,name", "'1.5' は整数ではありません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MessageOf<ConversionError>([&] { ParseColorSet(c.line); }), c.message);
  }
}

TEST(ColorSetLineTest, IntegerRule) {
  struct Case {
    const char* text;
    std::optional<std::uint32_t> value;
  };
  const Case cases[] = {
      {"0", 0},
      {"1065353216", 0x3F800000},
      {"2147483647", 0x7FFFFFFF},
      {"2147483648", std::nullopt},
      {"-2147483648", 0x80000000},
      {"-2147483649", std::nullopt},
      {"-1", 0xFFFFFFFF},
      {"+7", 7},
      {"007", 7},
      {"   12", 12},
      {"0xFFFFFFFF", 0xFFFFFFFF},
      {"0x100000000", std::nullopt},
      {"0x0000000000FF", 0xFF},
      {"0xabcdef", 0xABCDEF},
      {"$10", 16},
      {"x10", 16},
      {"X10", 16},
      {"0X10", 16},
      {"-$1", 0xFFFFFFFF},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"-", std::nullopt},
      {"0x", std::nullopt},
      {"$", std::nullopt},
      {"12 ", std::nullopt},
      {"1 2", std::nullopt},
      {"- 1", std::nullopt},
      {"+-1", std::nullopt},
      {"\t1", std::nullopt},
      {"1e3", std::nullopt},
      {"0b1", std::nullopt},
      {"0x-1", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseInteger(c.text), c.value);
  }
}

TEST(ColorSetLineTest, EveryBitPatternSurvivesAWriteAndARead) {
  std::mt19937 random(20240601);
  std::uniform_int_distribution<std::uint32_t> word;
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 2000; ++round) {
    ColorSet set;
    set.surfaceColor = word(random);
    set.shadowColor = word(random);
    set.shadeColor = word(random);
    for (float* p :
         {&set.params.surfaceY, &set.params.shadowYRatio, &set.params.shadeYRatio,
          &set.params.surfaceHue, &set.params.shadowHueOffset, &set.params.shadeHueOffset,
          &set.params.surfaceSat, &set.params.shadowSatOffset, &set.params.shadeSatOffset}) {
      *p = std::bit_cast<float>(word(random));
    }
    for (int i = round % 40; i > 0; --i) {
      const char c = static_cast<char>(byte(random));
      if (c != ',') set.name.push_back(c);
    }
    const ColorSet back = ParseColorSet(FormatColorSet(set));
    ASSERT_EQ(back.surfaceColor, set.surfaceColor);
    ASSERT_EQ(back.shadowColor, set.shadowColor);
    ASSERT_EQ(back.shadeColor, set.shadeColor);
    ASSERT_EQ(BitsOf(back.params), BitsOf(set.params));
    ASSERT_EQ(back.name, set.name);
  }
}

}  // namespace
}  // namespace tintfolio
