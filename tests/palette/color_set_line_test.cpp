#include "palette/color_set_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <random>
#include <string>
#include <vector>

#include "base/errors.h"
#include "tests/support/error_message.h"
#include "tests/support/scoped_message_language.h"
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

// The twelve numbers with field `field` (counting from 1) replaced.
std::string WithField(int field, const std::string& text) {
  std::string line = kTwelveNumbers + ",";
  std::size_t start = 0;
  for (int i = 1; i < field; ++i) start = line.find(',', start) + 1;
  return line.replace(start, line.find(',', start) - start, text);
}

TEST(ColorSetLineTest, RefusesFieldsThatAreNotIntegersNamingTheField) {
  struct Case {
    const char* name;
    std::string line;
    std::string message;
    int field;
  };
  const std::string elevenNumbers = kTwelveNumbers.substr(0, kTwelveNumbers.rfind(','));
  const Case cases[] = {
      {"empty line", "", "'' は整数ではありません", 1},
      {"only commas", ",,,", "'' は整数ではありません", 1},
      {"eleven numbers", elevenNumbers, "'' は整数ではありません", 12},
      {"eleven numbers and a name", elevenNumbers + ",name", "'name' は整数ではありません", 12},
      {"blank after hex digits", "0x3F800000 ," + kTwelveNumbers,
       "'0x3F800000 ' は整数ではありません", 1},
      {"letter beyond F", "0x3F80000G," + kTwelveNumbers, "'0x3F80000G' は整数ではありません", 1},
      {"tab before a number", "\t5," + kTwelveNumbers, "'\t5' は整数ではありません", 1},
      {"Japanese text", "\x94\xA7," + kTwelveNumbers, "'肌' は整数ではありません", 1},
      {"bad field further on", "1,2,3,4,5,6,7,8,9,10,11,1.5,name", "'1.5' は整数ではありません",
       12},
      {"beyond 32 bits", WithField(3, "0x1FFFFFFFF"), "'0x1FFFFFFFF' は整数ではありません", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MessageOf<ConversionError>([&] { ParseColorSet(c.line); }), c.message);
    try {
      ParseColorSet(c.line);
    } catch (const ConversionError& error) {
      EXPECT_EQ(error.field(), c.field);
      EXPECT_EQ(FieldErrorDetail(error), std::to_string(c.field) + " 番目の項目: " + c.message);
    }
  }
}

// No colour follows from an infinite or undefined parameter; any other pattern, the largest
// finite ones included, is a parameter like any other.
TEST(ColorSetLineTest, RefusesParametersThatAreNotFinite) {
  struct Case {
    const char* name;
    int field;
    const char* text;
    bool refused;
  };
  const Case cases[] = {
      {"NaN surface luminance", 4, "0x7FC00000", true},
      {"negative NaN hue", 5, "0xFFC00001", true},
      {"signalling NaN shade offset", 12, "0x7F800001", true},
      {"infinite saturation", 6, "0x7F800000", true},
      {"negative infinity in decimal", 8, "-8388608", true},
      {"largest float", 6, "0x7F7FFFFF", false},
      {"lowest float", 8, "0xFF7FFFFF", false},
      {"1e38", 5, "0x7E967699", false},
      {"smallest subnormal", 4, "0x00000001", false},
      {"colour with every bit set", 1, "0xFFFFFFFF", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string line = WithField(c.field, c.text);
    if (!c.refused) {
      EXPECT_NO_THROW(ParseColorSet(line));
      continue;
    }
    EXPECT_EQ(MessageOf<ConversionError>([&] { ParseColorSet(line); }),
              "'" + std::string(c.text) + "' は有限の数ではありません");
  }
}

TEST(ColorSetLineTest, ListLineErrorsNameTheLineOfTheList) {
  struct Case {
    std::size_t index;
    std::string line;
    std::string message;
  };
  const Case cases[] = {
      {0, "", "パレットリストの 1 行目の 1 番目の項目: '' は整数ではありません"},
      {41, WithField(7, "0x7F800000"),
       "パレットリストの 42 行目の 7 番目の項目: '0x7F800000' は有限の数ではありません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(MessageOf<ListLineError>([&] { ParseListLine(c.line, c.index); }), c.message);
    try {
      ParseListLine(c.line, c.index);
    } catch (const ListLineError& error) {
      EXPECT_EQ(error.index(), c.index);
      EXPECT_EQ("パレットリストの " + std::to_string(c.index + 1) + " 行目の " + error.detail(),
                c.message);
    }
  }
  EXPECT_EQ(ParseListLine(kTwelveNumbers + ",n", 3).name, "n");
}

TEST(ColorSetLineTest, ListLineErrorsInEnglish) {
  const ScopedMessageLanguage english(MessageLanguage::kEnglish);
  struct Case {
    std::size_t index;
    std::string line;
    std::string message;
  };
  const Case cases[] = {
      {0, "", "Line 1 of the palette list, field 1: '' is not an integer"},
      {41, WithField(7, "0x7F800000"),
       "Line 42 of the palette list, field 7: '0x7F800000' is not a finite number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(MessageOf<ListLineError>([&] { ParseListLine(c.line, c.index); }), c.message);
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

TEST(ColorSetLineTest, EveryFiniteBitPatternSurvivesAWriteAndARead) {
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
      // An all-ones exponent is an infinity or NaN; clearing its lowest bit keeps the rest.
      const std::uint32_t pattern = word(random);
      *p = std::bit_cast<float>((pattern & 0x7F800000) == 0x7F800000 ? pattern & ~0x00800000u
                                                                     : pattern);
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

TEST(ColorSetLineTest, AssigningAPartMovesItsColourToOneSet) {
  const TColor hair = MakeColor(0x64, 0x46, 0x82);
  const TColor skin = MakeColor(0xF0, 0xD0, 0xB8);
  std::vector<ColorSet> sets(3);
  sets[0].parts = {hair, skin};
  sets[2].parts = {hair};
  AssignPart(sets, hair, 1);
  EXPECT_EQ(sets[0].parts, std::vector<TColor>{skin});
  EXPECT_EQ(sets[1].parts, std::vector<TColor>{hair});
  EXPECT_TRUE(sets[2].parts.empty());
  AssignPart(sets, hair, 1);
  EXPECT_EQ(sets[1].parts, std::vector<TColor>{hair});
}

}  // namespace
}  // namespace tintfolio

namespace tintfolio {
namespace {

// A line as a reader that knows only the thirteen fields takes it: split at commas with empty
// fields skipped, twelve numbers, then the name; anything after a further comma is dropped.
struct ThirteenFields {
  std::array<std::uint32_t, 12> numbers{};
  std::string name;
};

ThirteenFields ReadThirteenFields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (start <= line.size()) {
    const std::size_t end = std::min(line.find(',', start), line.size());
    if (end > start) fields.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  ThirteenFields read;
  for (std::size_t i = 0; i < 12; ++i) read.numbers[i] = std::stoul(fields.at(i), nullptr, 16);
  if (fields.size() > 12) read.name = fields[12];
  return read;
}

ThirteenFields FieldsOf(const ColorSet& set) {
  const ToneParams& p = set.params;
  return {
      {set.surfaceColor, set.shadowColor, set.shadeColor, std::bit_cast<std::uint32_t>(p.surfaceY),
       std::bit_cast<std::uint32_t>(p.surfaceHue), std::bit_cast<std::uint32_t>(p.surfaceSat),
       std::bit_cast<std::uint32_t>(p.shadowYRatio),
       std::bit_cast<std::uint32_t>(p.shadowHueOffset),
       std::bit_cast<std::uint32_t>(p.shadowSatOffset), std::bit_cast<std::uint32_t>(p.shadeYRatio),
       std::bit_cast<std::uint32_t>(p.shadeHueOffset),
       std::bit_cast<std::uint32_t>(p.shadeSatOffset)},
      set.name};
}

TEST(ColorSetLineTest, SettingsFollowTheNameAndTheThirteenFieldsReadAsBefore) {
  struct Case {
    const char* name;
    ColorSet set;
    std::string ending;              // what follows the twelve numbers
    std::string thirteenFieldsName;  // the name a reader of the thirteen fields sees
  };
  ToneParams params;
  params.shadowHueOffset = -10.0f;
  const Case cases[] = {
      {"classic writes nothing more",
       {1, 2, 3, params, "skin", LightnessModel::kClassic},
       ",skin",
       "skin"},
      {"oklab", {1, 2, 3, params, "skin", LightnessModel::kOkLab}, ",skin,lightness=oklab", "skin"},
      {"cielab",
       {1, 2, 3, params, "\x94\xA7", LightnessModel::kCieLab},
       ",\x94\xA7,lightness=cielab",
       "\x94\xA7"},
      {"a name like a setting",
       {1, 2, 3, params, "lightness=oklab", LightnessModel::kClassic},
       ",lightness=oklab",
       "lightness=oklab"},
      {"an empty name keeps its empty field",
       {1, 2, 3, params, "", LightnessModel::kOkLab},
       ",,lightness=oklab",
       "lightness=oklab"},
      {"the character's parts",
       {1,
        2,
        3,
        params,
        "hair",
        LightnessModel::kOkLab,
        {MakeColor(0x40, 0x20, 0x18), MakeColor(0xE8, 0xC0, 0xA0)}},
       ",hair,lightness=oklab,parts=#402018;#E8C0A0",
       "hair"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string line = FormatColorSet(c.set);
    const ColorSet read = ParseColorSet(line);
    EXPECT_TRUE(line.ends_with(c.ending)) << line;
    EXPECT_EQ(read.name, c.set.name);
    EXPECT_EQ(read.lightness, c.set.lightness);
    EXPECT_EQ(read.parts, c.set.parts);
    EXPECT_EQ(FormatColorSet(read), line);
    ThirteenFields expected = FieldsOf(c.set);
    expected.name = c.thirteenFieldsName;
    const ThirteenFields seen = ReadThirteenFields(line);
    EXPECT_EQ(seen.numbers, expected.numbers);
    EXPECT_EQ(seen.name, expected.name);
  }
}

TEST(ColorSetLineTest, SettingsAfterTheNameItDoesNotKnowArePassedOverOrRefused) {
  const std::string line = kTwelveNumbers + ",name";
  EXPECT_EQ(ParseColorSet(line + ",blue,colour=7").lightness, LightnessModel::kClassic);
  EXPECT_EQ(ParseColorSet(line + ",blue,colour=7").name, "name");
  EXPECT_EQ(ParseColorSet(line + ",,lightness=cielab,").lightness, LightnessModel::kCieLab);
  // Commas after the numbers before a name that is no setting still separate like one.
  EXPECT_EQ(ParseColorSet(kTwelveNumbers + ",,,word").name, "word");
  EXPECT_EQ(MessageOf<ConversionError>([&] { ParseColorSet(line + ",lightness=lab"); }),
            "'lightness=lab' は読めない設定です");
  for (const char* parts : {"parts=", "parts=#E8C0A", "parts=E8C0A0", "parts=#E8C0A0;;#000000"}) {
    SCOPED_TRACE(parts);
    EXPECT_EQ(MessageOf<ConversionError>([&] { ParseColorSet(line + "," + parts); }),
              std::string("'") + parts + "' は読めない設定です");
  }
  const ScopedMessageLanguage english(MessageLanguage::kEnglish);
  EXPECT_EQ(MessageOf<ConversionError>([&] { ParseColorSet(line + ",lightness=lab"); }),
            "'lightness=lab' is not a setting this version reads");
}

}  // namespace
}  // namespace tintfolio
