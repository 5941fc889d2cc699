#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "color/tones.h"

namespace tintfolio {

// A named palette entry. The palette keeps it only as its text line; this is the line taken
// apart for the moment someone needs the numbers.
struct ColorSet {
  TColor surfaceColor = 0;
  TColor shadowColor = 0;
  TColor shadeColor = 0;
  ToneParams params;
  std::string name;  // code page 932
  LightnessModel lightness = LightnessModel::kClassic;
  // The flat colours of the character's parts the user gave this set, in the order given.
  std::vector<TColor> parts = {};
};

// Thirteen comma-separated fields: the three colours and the nine parameters as "0x" and eight
// upper-case hex digits of their 32-bit patterns, then the name unchanged. What the thirteen
// cannot hold follows the name as "key=value" fields, each written only where the set differs
// from the default: "lightness=oklab" or "lightness=cielab", and the parts as
// "parts=#E8C0A0;#402018". A reader that takes the name as the
// field after the numbers and drops anything after a further comma reads such a line with the
// same colours, numbers and name; only where the name is empty does it take the first extra
// field ("lightness=oklab") for the name, since runs of commas separate like one.
std::string FormatColorSet(const ColorSet& set);

// Reads a line of FormatColorSet's form, also one written by hand: empty fields are skipped,
// numbers follow ParseInteger, and the name ends at the next comma. An empty field right after
// the numbers followed by a known "key=value" field is an empty name with its extra fields.
// Extra fields of other keys, and fields that are no "key=value", are passed over; a known key
// with a value it does not know raises ConversionError "'lightness=x' は …" naming the field.
// Raises ConversionError
// "'FIELD' は整数ではありません" ("'FIELD' is not an integer") for the first number field that is
// not an integer, and "'FIELD' は有限の数ではありません" ("… is not a finite number") for a
// parameter whose pattern is an infinity or NaN: no sound colour follows from those, so a line
// holding one is refused as a whole. Messages are in the message language.
ColorSet ParseColorSet(std::string_view line);

// What is wrong with a field and which field it is: "5 番目の項目: " ("field 5: ") and the
// error's message, for a message that names the line before it.
std::string FieldErrorDetail(const ConversionError& error);

// ParseColorSet of the line at `index` (counting from 0) of the palette list. A line that does
// not parse raises ListLineError naming the line as the list shows it, from 1:
// "パレットリストの 3 行目の 5 番目の項目: 'x' は整数ではありません", in English "Line 3 of the
// palette list, field 5: 'x' is not an integer".
ColorSet ParseListLine(std::string_view line, std::size_t index);

// ParseListLine of every line of the palette list, in order.
std::vector<ColorSet> ParseListLines(const std::vector<std::string>& lines);

// Gives the character's part of flat colour `flat` to the set at `index`: the colour is taken from
// every other set's parts and added to that set's, unless it is already there.
void AssignPart(std::vector<ColorSet>& sets, TColor flat, std::size_t index);

// The integer rule of palette files: leading blanks, an optional sign, then decimal digits
// (within a signed 32-bit integer) or hex digits after "0x", "0X", "$", "x" or "X" (up to
// 0xFFFFFFFF), and nothing after the digits. The result is the 32-bit pattern.
std::optional<std::uint32_t> ParseInteger(std::string_view field);

}  // namespace tintfolio
