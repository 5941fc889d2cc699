#include "editor/widgets/slider_scale.h"

#include <algorithm>
#include <cstdio>

namespace tintfolio {
namespace {

constexpr int kMarkerWidth = 9;

// The strips compute in extended precision; only the stored value is a float.
long double Span(StripRange range) {
  return static_cast<long double>(range.maximum) - range.minimum;
}

// The number in fixed notation with two decimals between a prefix and a suffix. The small lift
// puts numbers stored just below a halfway point (as floats often are) on the upper side.
std::string Render(const char* prefix, long double number, const char* suffix) {
  char text[96];
  std::snprintf(text, sizeof text, "%s%2.2Lf%s", prefix, number + 0.00001L, suffix);
  return text;
}

const char* SignFor(float value) { return value > 0 ? "+" : ""; }

}  // namespace

int BarColumnsOf(int stripWidth) { return stripWidth - kStripBarLeft - kStripRightMargin; }

int LastValueColumn(int barColumns) { return kStripBarLeft + barColumns; }

float ValueFromPointer(StripRange range, int x, int barColumns) {
  const float value =
      static_cast<float>(range.minimum + Span(range) * (x - kStripBarLeft) / barColumns);
  if (value < range.minimum) return range.minimum;
  if (value > range.maximum) return range.maximum;
  return value;
}

int MarkerColumn(StripRange range, float value, int barColumns) {
  const long double column =
      (1.0L - (static_cast<long double>(range.maximum) - value) / Span(range)) * barColumns;
  const int stripWidth = barColumns + kStripBarLeft + kStripRightMargin;
  // Beyond these the marker is off the strip anyway; keeping inside them keeps the conversion to
  // int defined for any stored value, NaN included.
  if (!(column > -kMarkerWidth)) return -kMarkerWidth;
  if (column > stripWidth) return stripWidth;
  return static_cast<int>(column);
}

std::string StripLabelText(LabelForm form, float value) {
  const long double v = value;
  switch (form) {
    case LabelForm::kPercent:
      return Render("", v * 100, "%");
    case LabelForm::kDegrees:
      return Render("", v, "");
    case LabelForm::kDarkening:
      // A ratio above 1 lightens: its label shows the sign of the difference, not two minuses.
      return v > 1 ? Render("+", v * 100 - 100, "%") : Render("-", 100 - v * 100, "%");
    case LabelForm::kSignedDegrees:
      return Render(SignFor(value), v, "");
    case LabelForm::kSignedPercent:
      return Render(SignFor(value), v * 100, "%");
  }
  return {};
}

int SteppedColumn(StripRange range, float value, int columns, int barColumns) {
  const int from = MarkerColumn(range, value, barColumns);
  const int target = std::clamp(from + columns, 0, barColumns);
  const int column = target + kStripBarLeft;
  const int last = LastValueColumn(barColumns);
  const auto markerAt = [range, barColumns](int x) {
    return MarkerColumn(range, ValueFromPointer(range, x, barColumns), barColumns);
  };
  // A value read at a column may sit a hair below it and show its marker one column left.
  for (const int x : {column, column + 1, column - 1}) {
    if (x >= kStripFirstValueColumn && x <= last && markerAt(x) == target) {
      return x;
    }
  }
  // No value shows its marker at the target: go on to the next column that moves it.
  const int direction = columns > 0 ? 1 : -1;
  int x = column;
  while ((markerAt(x) - from) * direction <= 0 && x + direction >= kStripFirstValueColumn &&
         x + direction <= last) {
    x += direction;
  }
  return x;
}

double LabelNumber(LabelForm form, float value) {
  switch (form) {
    case LabelForm::kPercent:
    case LabelForm::kSignedPercent:
      return value * 100.0;
    case LabelForm::kDarkening:
      return value * 100.0 - 100.0;
    case LabelForm::kDegrees:
    case LabelForm::kSignedDegrees:
      return value;
  }
  return value;
}

float ValueFromLabelNumber(LabelForm form, double number) {
  switch (form) {
    case LabelForm::kPercent:
    case LabelForm::kSignedPercent:
      return static_cast<float>(number / 100);
    case LabelForm::kDarkening:
      return static_cast<float>(1 + number / 100);
    case LabelForm::kDegrees:
    case LabelForm::kSignedDegrees:
      return static_cast<float>(number);
  }
  return static_cast<float>(number);
}

std::pair<double, double> LabelRange(StripRange range, LabelForm form) {
  return {LabelNumber(form, range.minimum), LabelNumber(form, range.maximum)};
}

}  // namespace tintfolio
