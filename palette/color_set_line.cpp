#include "palette/color_set_line.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>

#include "base/cp932.h"
#include "base/errors.h"
#include "base/message_language.h"
#include "color/tone_parameters.h"

namespace tintfolio {
namespace {

// The three colours come first; each parameter's place after them is the one its table entry
// gives.
constexpr int kFirstParameterField = 4;
constexpr std::array<float ToneParams::*, kToneParameterCount> kParameterFields = [] {
  std::array<float ToneParams::*, kToneParameterCount> fields{};
  for (const ToneParameterSpec& spec : kToneParameters) {
    fields.at(static_cast<std::size_t>(spec.lineField - kFirstParameterField)) = spec.field;
  }
  return fields;
}();
static_assert(std::ranges::none_of(kParameterFields, [](auto field) { return field == nullptr; }),
              "every field of the line holds a parameter");

constexpr std::uint64_t kLargestHex = 0xFFFFFFFF;
constexpr std::uint64_t kLargestPositiveDecimal = 2147483647;
constexpr std::uint64_t kLargestNegativeDecimal = 2147483648;

void AppendNumber(std::string& line, std::uint32_t pattern) {
  std::array<char, 12> text{};
  std::snprintf(text.data(), text.size(), "0x%08X,", pattern);
  line += text.data();
}

std::optional<int> DigitValue(char c, int base) {
  int value = base;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  return value < base ? std::optional<int>(value) : std::nullopt;
}

std::optional<std::uint64_t> ParseDigits(std::string_view digits, int base, std::uint64_t largest) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : digits) {
    const std::optional<int> digit = DigitValue(c, base);
    if (!digit) return std::nullopt;
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(*digit);
    if (value > largest) return std::nullopt;
  }
  return value;
}

// How many characters the hex prefix at the start takes; 0 when there is none.
std::size_t HexPrefixLength(std::string_view text) {
  if (text.starts_with("0x") || text.starts_with("0X")) return 2;
  if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) return 1;
  return 0;
}

// Hands out the fields of a line one by one; runs of commas separate like a single one.
class FieldReader {
 public:
  explicit FieldReader(std::string_view line) : rest_(line) {}

  // Whether an empty field comes next: a comma right after the last field read.
  bool EmptyFieldAhead() const { return rest_.starts_with(",,"); }

  // The next field, or empty text when the line has no more.
  std::string_view Next() {
    const std::size_t start = rest_.find_first_not_of(',');
    if (start == std::string_view::npos) {
      rest_ = {};
      return {};
    }
    rest_.remove_prefix(start);
    const std::string_view field = rest_.substr(0, rest_.find(','));
    rest_.remove_prefix(field.size());
    return field;
  }

 private:
  std::string_view rest_;
};

// A field in quotes, for messages. Appended piece by piece: GCC 12 warns falsely (-Wrestrict)
// about "'" + std::string.
std::string Quoted(std::string_view field) {
  std::string text = "'";
  text += Cp932ToUtf8(field);
  text += '\'';
  return text;
}

// Hands out the number fields of a line one by one, counting them for messages.
class NumberFields {
 public:
  explicit NumberFields(std::string_view line) : fields_(line) {}

  std::uint32_t NextInteger() { return IntegerOf(Next()); }

  float NextParameter() {
    const std::string_view field = Next();
    const float value = std::bit_cast<float>(IntegerOf(field));
    if (!std::isfinite(value)) {
      throw ConversionError(Localized(Quoted(field) + " は有限の数ではありません",
                                      Quoted(field) + " is not a finite number"),
                            count_);
    }
    return value;
  }

  // The field after the numbers, where the name stands, and whether an empty field came first.
  std::string_view Name() {
    emptyBeforeName_ = fields_.EmptyFieldAhead();
    return Next();
  }
  bool EmptyBeforeName() const { return emptyBeforeName_; }

  // The next field after the name, or empty text when the line has no more.
  std::string_view NextExtra() { return Next(); }

  int Count() const { return count_; }

 private:
  std::uint32_t IntegerOf(std::string_view field) const {
    const std::optional<std::uint32_t> number = ParseInteger(field);
    if (!number) {
      throw ConversionError(
          Localized(Quoted(field) + " は整数ではありません", Quoted(field) + " is not an integer"),
          count_);
    }
    return *number;
  }

  std::string_view Next() {
    ++count_;
    return fields_.Next();
  }

  FieldReader fields_;
  int count_ = 0;
  bool emptyBeforeName_ = false;
};

constexpr char kPartSeparator = ';';

// "#E8C0A0;#402018": each part's flat colour as the hex code people write colours in.
std::string PartsText(const std::vector<TColor>& parts) {
  std::string text;
  for (const TColor flat : parts) {
    if (!text.empty()) text += kPartSeparator;
    std::array<char, 8> code{};
    std::snprintf(code.data(), code.size(), "#%02X%02X%02X", RedOf(flat), GreenOf(flat),
                  BlueOf(flat));
    text += code.data();
  }
  return text;
}

std::optional<TColor> FlatColorOf(std::string_view code) {
  if (code.size() != 7 || !code.starts_with('#')) return std::nullopt;
  const std::optional<std::uint64_t> rgb = ParseDigits(code.substr(1), 16, 0xFFFFFF);
  if (!rgb) return std::nullopt;
  return MakeColor(static_cast<int>(*rgb >> 16 & 0xFF), static_cast<int>(*rgb >> 8 & 0xFF),
                   static_cast<int>(*rgb & 0xFF));
}

std::optional<std::vector<TColor>> PartsOf(std::string_view text) {
  std::vector<TColor> parts;
  while (!text.empty()) {
    const std::string_view code = text.substr(0, text.find(kPartSeparator));
    const std::optional<TColor> flat = FlatColorOf(code);
    if (!flat) return std::nullopt;
    parts.push_back(*flat);
    text.remove_prefix(std::min(code.size() + 1, text.size()));
  }
  if (parts.empty()) return std::nullopt;
  return parts;
}

// A field after the name: its key, its value for a set (none where the set has the default, so
// that the field is left out) and how its value reads back.
struct ExtraField {
  std::string_view key;
  std::optional<std::string> (*value)(const ColorSet& set);
  bool (*read)(std::string_view value, ColorSet& set);
};

constexpr ExtraField kExtraFields[] = {
    {"lightness",
     [](const ColorSet& set) -> std::optional<std::string> {
       if (set.lightness == LightnessModel::kClassic) return std::nullopt;
       return std::string(LightnessModelName(set.lightness));
     },
     [](std::string_view value, ColorSet& set) {
       const std::optional<LightnessModel> model = LightnessModelNamed(value);
       if (model) set.lightness = *model;
       return model.has_value();
     }},
    {"parts",
     [](const ColorSet& set) -> std::optional<std::string> {
       if (set.parts.empty()) return std::nullopt;
       return PartsText(set.parts);
     },
     [](std::string_view value, ColorSet& set) {
       std::optional<std::vector<TColor>> parts = PartsOf(value);
       if (parts) set.parts = std::move(*parts);
       return parts.has_value();
     }},
};

// The extra field whose key `field` names, or nullptr when it is no "key=value" of a key we know.
const ExtraField* KnownExtraField(std::string_view field) {
  const std::size_t equals = field.find('=');
  if (equals == std::string_view::npos) return nullptr;
  for (const ExtraField& extra : kExtraFields) {
    if (extra.key == field.substr(0, equals)) return &extra;
  }
  return nullptr;
}

void ReadExtraField(std::string_view field, int number, ColorSet& set) {
  const ExtraField* extra = KnownExtraField(field);
  if (!extra || extra->read(field.substr(extra->key.size() + 1), set)) return;
  throw ConversionError(Localized(Quoted(field) + " は読めない設定です",
                                  Quoted(field) + " is not a setting this version reads"),
                        number);
}

}  // namespace

std::optional<std::uint32_t> ParseInteger(std::string_view field) {
  field.remove_prefix(std::min(field.find_first_not_of(' '), field.size()));
  const bool negative = field.starts_with('-');
  if (negative || field.starts_with('+')) field.remove_prefix(1);
  const std::size_t prefix = HexPrefixLength(field);
  const std::optional<std::uint64_t> magnitude =
      prefix > 0
          ? ParseDigits(field.substr(prefix), 16, kLargestHex)
          : ParseDigits(field, 10, negative ? kLargestNegativeDecimal : kLargestPositiveDecimal);
  if (!magnitude) return std::nullopt;
  const auto pattern = static_cast<std::uint32_t>(*magnitude);
  return negative ? 0u - pattern : pattern;
}

std::string FormatColorSet(const ColorSet& set) {
  std::string line;
  AppendNumber(line, set.surfaceColor);
  AppendNumber(line, set.shadowColor);
  AppendNumber(line, set.shadeColor);
  for (const auto field : kParameterFields) {
    AppendNumber(line, std::bit_cast<std::uint32_t>(set.params.*field));
  }
  line += set.name;
  for (const ExtraField& extra : kExtraFields) {
    if (const std::optional<std::string> value = extra.value(set)) {
      line += ',';
      line += extra.key;
      line += '=';
      line += *value;
    }
  }
  return line;
}

ColorSet ParseColorSet(std::string_view line) {
  NumberFields fields(line);
  ColorSet set;
  set.surfaceColor = fields.NextInteger();
  set.shadowColor = fields.NextInteger();
  set.shadeColor = fields.NextInteger();
  for (const auto field : kParameterFields) set.params.*field = fields.NextParameter();
  const std::string_view name = fields.Name();
  if (fields.EmptyBeforeName() && KnownExtraField(name)) {
    ReadExtraField(name, fields.Count(), set);
  } else {
    set.name = name;
  }
  for (std::string_view field = fields.NextExtra(); !field.empty(); field = fields.NextExtra()) {
    ReadExtraField(field, fields.Count(), set);
  }
  return set;
}

std::string FieldErrorDetail(const ConversionError& error) {
  const std::string field = std::to_string(error.field());
  return Localized(field + " 番目の項目: ", "field " + field + ": ") + error.what();
}

ColorSet ParseListLine(std::string_view line, std::size_t index) {
  try {
    return ParseColorSet(line);
  } catch (const ConversionError& error) {
    std::string detail = FieldErrorDetail(error);
    const std::string line = std::to_string(index + 1);
    const std::string message = Localized("パレットリストの " + line + " 行目の " + detail,
                                          "Line " + line + " of the palette list, " + detail);
    throw ListLineError(message, error.field(), index, std::move(detail));
  }
}

void AssignPart(std::vector<ColorSet>& sets, TColor flat, std::size_t index) {
  for (std::size_t i = 0; i < sets.size(); ++i) {
    std::vector<TColor>& parts = sets[i].parts;
    if (i != index) {
      std::erase(parts, flat);
    } else if (std::ranges::count(parts, flat) == 0) {
      parts.push_back(flat);
    }
  }
}

std::vector<ColorSet> ParseListLines(const std::vector<std::string>& lines) {
  std::vector<ColorSet> sets;
  sets.reserve(lines.size());
  for (std::size_t index = 0; index < lines.size(); ++index) {
    sets.push_back(ParseListLine(lines[index], index));
  }
  return sets;
}

}  // namespace tintfolio
