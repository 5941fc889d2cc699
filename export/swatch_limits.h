#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tintfolio {

// The most swatches a 16-bit count field describes.
inline constexpr std::size_t kMaxSixteenBitSwatches = 65535;

// The most UTF-16 units of a name in a swatch file; the terminating zero comes on top.
inline constexpr std::size_t kMaxNameUnits = 127;

// The ":A", ":B" or ":C" that ends a swatch name (code page 932) of a colour set's tone, or empty.
std::string_view ToneEnding(std::string_view name);

// The name in UTF-16, cut to `maxUnits` units. A name too long loses units from its colour set's
// name rather than its tone ending, so that the three tones still read back as one colour set.
std::u16string NameUnits(std::string_view name, std::size_t maxUnits = kMaxNameUnits);

}  // namespace tintfolio
