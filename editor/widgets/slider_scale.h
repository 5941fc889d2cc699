#pragma once

#include <string>
#include <utility>

#include "color/tone_parameters.h"
#include "editor/pictures/strip_picture.h"

// The numbers of one slider strip: the value under the pointer, the marker's column and the value
// text. Bar column 0 sits at strip column 4, so the bar's columns span the strip's range: 127 of
// them on a strip of the default width, more on a wider strip, which then steps more finely.
namespace tintfolio {

// A strip spans its parameter's range.
using StripRange = ParameterRange;

// The bar of a strip of the default width, 135 columns, has 127.
inline constexpr int kDefaultBarColumns = 127;
// The columns right of the bar's last value column, where the marker of the maximum ends.
inline constexpr int kStripRightMargin = 4;

// The bar columns of a strip `stripWidth` wide.
int BarColumnsOf(int stripWidth);

// The value at strip column x (x > 0), clamped to the range.
float ValueFromPointer(StripRange range, int x, int barColumns = kDefaultBarColumns);

// The bar column under the marker's tip. Values out of range give columns beyond the bar; those
// far enough out to leave the strip altogether come back as the nearest column that still does.
int MarkerColumn(StripRange range, float value, int barColumns = kDefaultBarColumns);

std::string StripLabelText(LabelForm form, float value);

// The strip columns of the range's ends; the last one at the default width, and at any width.
inline constexpr int kStripFirstValueColumn = 4;
inline constexpr int kStripLastValueColumn = 131;
int LastValueColumn(int barColumns);

// The strip column a press at which moves the marker of `value` by `columns`, kept between the
// ends: the column that far from the marker, or its neighbour where the value read there would
// show its marker a column off.
int SteppedColumn(StripRange range, float value, int columns, int barColumns = kDefaultBarColumns);

// The number the label shows for a value, without sign or percent: 0.75 darkening -> -25.
double LabelNumber(LabelForm form, float value);
// The value a number typed in the label's unit stands for.
float ValueFromLabelNumber(LabelForm form, double number);
// The range in the label's unit, low end first.
std::pair<double, double> LabelRange(StripRange range, LabelForm form);

}  // namespace tintfolio
