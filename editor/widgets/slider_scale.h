#pragma once

#include <string>
#include <utility>

#include "color/tone_parameters.h"
#include "editor/pictures/strip_picture.h"

// The numbers of one slider strip: the value under the pointer, the marker's column and the value
// text. Bar column 0 sits at strip column 4, so the bar's 127 columns span the strip's range.
namespace tintfolio {

// A strip spans its parameter's range.
using StripRange = ParameterRange;

// The value at strip column x (x > 0), clamped to the range.
float ValueFromPointer(StripRange range, int x);

// The bar column under the marker's tip. Values out of range give columns beyond the bar; those
// far enough out to leave the strip altogether come back as the nearest column that still does.
int MarkerColumn(StripRange range, float value);

std::string StripLabelText(LabelForm form, float value);

// The strip columns of the range's ends.
inline constexpr int kStripFirstValueColumn = 4;
inline constexpr int kStripLastValueColumn = 131;

// The strip column a press at which moves the marker of `value` by `columns`, kept between the
// ends: the column that far from the marker, or its neighbour where the value read there would
// show its marker a column off.
int SteppedColumn(StripRange range, float value, int columns);

// The number the label shows for a value, without sign or percent: 0.75 darkening -> -25.
double LabelNumber(LabelForm form, float value);
// The value a number typed in the label's unit stands for.
float ValueFromLabelNumber(LabelForm form, double number);
// The range in the label's unit, low end first.
std::pair<double, double> LabelRange(StripRange range, LabelForm form);

}  // namespace tintfolio
