#include "editor/widgets/slider_scale.h"

#include <cstdio>

namespace tintfolio {
namespace {

constexpr int kBarColumns = 127;
constexpr int kStripWidth = 135;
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

float ValueFromPointer(StripRange range, int x) {
  const float value =
      static_cast<float>(range.minimum + Span(range) * (x - kStripBarLeft) / kBarColumns);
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
      return Render("", v * 100, "%");
    case LabelForm::kDegrees:
      return Render("", v, "");
    case LabelForm::kDarkening:
      return Render("-", 100 - v * 100, "%");
    case LabelForm::kSignedDegrees:
      return Render(SignFor(value), v, "");
    case LabelForm::kSignedPercent:
      return Render(SignFor(value), v * 100, "%");
  }
  return {};
}

}  // namespace tintfolio
