#include "editor/strip_scale.h"

#include <cstdio>

namespace tintfolio {
namespace {

constexpr int kBarColumns = 127;
constexpr int kBarLeft = 4;
constexpr int kStripWidth = 135;
constexpr int kMarkerWidth = 9;

// The strips compute in extended precision; only the stored value is a float.
long double Span(StripRange range) {
  return static_cast<long double>(range.maximum) - range.minimum;
}

// Fixed notation, two decimals; the small lift puts numbers stored just below a halfway point
// (as floats often are) on the upper side.
std::string Fixed2(long double number) {
  char text[64];
  std::snprintf(text, sizeof text, "%2.2Lf", number + 0.00001L);
  return text;
}

std::string SignFor(float value) { return value > 0 ? "+" : ""; }

}  // namespace

float ValueFromPointer(StripRange range, int x) {
  const float value =
      static_cast<float>(range.minimum + Span(range) * (x - kBarLeft) / kBarColumns);
  if (value < range.minimum) return range.minimum;
  if (value > range.maximum) return range.maximum;
  return value;
}

int MarkerColumn(StripRange range, float value) {
  const long double column =
      (1.0L - (static_cast<long double>(range.maximum) - value) / Span(range)) * kBarColumns;
  // Beyond these the marker is off the strip anyway; keeping inside them keeps the conversion to
  // int defined for any stored value, NaN included.
  if (!(column > -kMarkerWidth)) return -kMarkerWidth;
  if (column > kStripWidth) return kStripWidth;
  return static_cast<int>(column);
}

std::string StripLabelText(LabelForm form, float value) {
  const long double v = value;
  switch (form) {
    case LabelForm::kPercent:
      return Fixed2(v * 100) + "%";
    case LabelForm::kDegrees:
      return Fixed2(v);
    case LabelForm::kDarkening:
      return "-" + Fixed2(100 - v * 100) + "%";
    case LabelForm::kSignedDegrees:
      return SignFor(value) + Fixed2(v);
    case LabelForm::kSignedPercent:
      return SignFor(value) + Fixed2(v * 100) + "%";
  }
  return {};
}

}  // namespace tintfolio
