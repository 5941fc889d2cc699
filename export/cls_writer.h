#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "export/swatch_sequence.h"

namespace tintfolio {

// The most swatches a colour-set file describes: its colour section's length, 12 bytes a
// swatch, is a 32-bit field.
inline constexpr std::size_t kMaxClsSwatches = UINT32_MAX / 12;

// The most bytes of the set name in UTF-8, whose length is a 16-bit field.
inline constexpr std::size_t kMaxClsNameBytes = 65535;

// The bytes of a CLIP STUDIO PAINT colour set (".cls"), little-endian: the signature, the set
// name once in ASCII (other characters as "?") and once in UTF-8, then every swatch as opaque
// R, G, B. The format keeps no names of single colours. Raises FormatLimitError for more than
// kMaxClsSwatches swatches or a name of more than kMaxClsNameBytes bytes.
std::string WriteClsFile(const SwatchSequence& swatches, std::string_view setName);

}  // namespace tintfolio
