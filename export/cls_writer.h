#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "export/swatch_sequence.h"

namespace tintfolio {

// The most swatches CLIP STUDIO PAINT reads from a colour set: 1,365 colour sets (4,095 swatches).
inline constexpr std::size_t kMaxClsSwatches = 4096;

// The most of the set name a colour set keeps, as its readers count: UTF-16 units (a character
// beyond the Basic Multilingual Plane takes two), and bytes of UTF-8.
inline constexpr std::size_t kMaxClsNameUnits = 64;
inline constexpr std::size_t kMaxClsNameBytes = 192;

// The most bytes of a swatch's name, in UTF-16.
inline constexpr std::size_t kMaxClsSwatchNameBytes = 128;

// The bytes of a CLIP STUDIO PAINT colour set (".cls"), little-endian: the signature, the set
// name (cut to kMaxClsNameUnits and kMaxClsNameBytes) once in code page 932 (characters it
// lacks as spaces) and once in UTF-8, then every swatch as opaque R, G, B with its name in UTF-16
// (cut to kMaxClsSwatchNameBytes before its tone ending). Raises FormatLimitError for an empty
// palette and for more than kMaxClsSwatches swatches, which CLIP STUDIO PAINT refuses.
std::string WriteClsFile(const SwatchSequence& swatches, std::string_view setName);

}  // namespace tintfolio
