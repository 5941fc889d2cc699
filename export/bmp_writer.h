#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "export/swatch_sequence.h"

namespace tintfolio {

inline constexpr std::uint64_t kSwatchBitmapHeaderBytes = 54;
// 24 pixel rows of 576 pixels of 3 bytes: the room of one row of 24 swatches.
inline constexpr std::uint64_t kSwatchBitmapBandBytes = 24 * 576 * 3;

// The size in bytes of the bitmap of `count` swatches, which has one band more than its full
// bands; in 64 bits, so that it does not wrap for any palette that fits in memory.
constexpr std::uint64_t SwatchBitmapBytes(std::uint64_t count) {
  return kSwatchBitmapHeaderBytes + (count / 24 + 1) * kSwatchBitmapBandBytes;
}

// The most swatches whose bitmap the format's 32-bit size fields can describe: 2,485,511, that
// is 828,503 colour sets.
inline constexpr std::size_t kMaxBitmapSwatches =
    (UINT32_MAX - kSwatchBitmapHeaderBytes) / kSwatchBitmapBandBytes * 24 - 1;
static_assert(SwatchBitmapBytes(kMaxBitmapSwatches) <= UINT32_MAX &&
              SwatchBitmapBytes(kMaxBitmapSwatches + 1) > UINT32_MAX);

// The bytes of a 24-bit bitmap (".bmp") 576 pixels wide that shows the swatches as 24-pixel
// squares, 24 to a row, on black, with one row more than the full rows. Names are not drawn.
// Raises FormatLimitError for more than kMaxBitmapSwatches swatches, before building anything.
std::string WriteSwatchBitmap(const SwatchSequence& swatches);

}  // namespace tintfolio
