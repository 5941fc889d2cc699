#pragma once

#include <string>
#include <string_view>

#include "export/swatch_sequence.h"

namespace tintfolio {

// The most swatches a 16-bit count field describes.
inline constexpr std::size_t kMaxSixteenBitSwatches = 65535;

// The most UTF-16 units of a name in a swatch file; the terminating zero comes on top.
inline constexpr std::size_t kMaxNameUnits = 127;

// Raises FormatLimitError before anything is written when the format, named as the save dialog
// names it, cannot count this many swatches.
void RequireSixteenBitCount(const SwatchSequence& swatches, std::string_view formatName);

// The name in UTF-16, cut to kMaxNameUnits units.
std::u16string NameUnits(std::string_view name);

}  // namespace tintfolio
