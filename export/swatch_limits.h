#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tintfolio {

// The most swatches a 16-bit count field describes.
inline constexpr std::size_t kMaxSixteenBitSwatches = 65535;

// The most UTF-16 units of a name in a swatch file; the terminating zero comes on top.
inline constexpr std::size_t kMaxNameUnits = 127;

// The name in UTF-16, cut to kMaxNameUnits units.
std::u16string NameUnits(std::string_view name);

}  // namespace tintfolio
