#include "export/swatch_sequence.h"

#include "palette/color_set_line.h"

namespace tintfolio {
namespace {

Swatch SwatchOf(TColor color, const std::string& name) {
  return {static_cast<std::uint8_t>(RedOf(color)), static_cast<std::uint8_t>(GreenOf(color)),
          static_cast<std::uint8_t>(BlueOf(color)), name};
}

}  // namespace

SwatchSequence BuildSwatchSequence(const std::vector<std::string>& lines) {
  SwatchSequence swatches;
  swatches.reserve(3 * lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const ColorSet set = ParseListLine(lines[i], i);
    swatches.push_back(SwatchOf(set.surfaceColor, set.name + ":A"));
    swatches.push_back(SwatchOf(set.shadowColor, set.name + ":B"));
    swatches.push_back(SwatchOf(set.shadeColor, set.name + ":C"));
  }
  return swatches;
}

}  // namespace tintfolio
