#include "export/bmp_writer.h"

#include "export/byte_order.h"
#include "export/save_type.h"

namespace tintfolio {
namespace {

constexpr std::uint32_t kCell = 24;
constexpr std::uint32_t kCellsPerRow = 24;
constexpr std::uint32_t kWidth = kCell * kCellsPerRow;
// 1728, a multiple of four, so no row needs filler bytes.
constexpr std::uint32_t kRowBytes = 3 * kWidth;
constexpr std::uint32_t kFileHeaderBytes = 14;
constexpr std::uint32_t kInfoHeaderBytes = 40;
constexpr std::uint32_t kPixelOffset = kFileHeaderBytes + kInfoHeaderBytes;
static_assert(SwatchBitmapBytes(0) == kPixelOffset + kRowBytes * kCell);

void AppendU16(std::string& bytes, std::uint32_t value) { AppendLittleEndian(bytes, value, 2); }
void AppendU32(std::string& bytes, std::uint32_t value) { AppendLittleEndian(bytes, value, 4); }

std::uint32_t HeightFor(std::size_t count) {
  return static_cast<std::uint32_t>(count / kCellsPerRow) * kCell + kCell;
}

void AppendHeaders(std::string& bytes, std::uint32_t height) {
  const std::uint32_t pixelBytes = kRowBytes * height;
  bytes += "BM";
  AppendU32(bytes, kPixelOffset + pixelBytes);
  AppendU32(bytes, 0);  // two reserved 16-bit fields
  AppendU32(bytes, kPixelOffset);
  AppendU32(bytes, kInfoHeaderBytes);
  AppendU32(bytes, kWidth);
  AppendU32(bytes, height);  // positive: the rows are stored from the bottom up
  AppendU16(bytes, 1);       // planes
  AppendU16(bytes, 24);      // bits per pixel
  AppendU32(bytes, 0);       // no compression
  AppendU32(bytes, pixelBytes);
  AppendU32(bytes, 0);  // horizontal resolution: none given
  AppendU32(bytes, 0);  // vertical resolution: none given
  AppendU32(bytes, 0);  // no palette entries
  AppendU32(bytes, 0);  // all colours matter
}

// One pixel row of the band of cells that holds the swatches from `firstSwatch` on; every row of
// a band is the same.
std::string BandRow(const SwatchSequence& swatches, std::size_t firstSwatch) {
  std::string row;
  row.reserve(kRowBytes);
  const Swatch black;
  for (std::uint32_t cell = 0; cell < kCellsPerRow; ++cell) {
    const std::size_t index = firstSwatch + cell;
    const Swatch& swatch = index < swatches.size() ? swatches[index] : black;
    for (std::uint32_t x = 0; x < kCell; ++x) {
      row.push_back(static_cast<char>(swatch.b));
      row.push_back(static_cast<char>(swatch.g));
      row.push_back(static_cast<char>(swatch.r));
    }
  }
  return row;
}

}  // namespace

// The whole file's room is taken at once: growing it row by row would copy a large bitmap again
// and again and hold twice its size at the peak.
std::string WriteSwatchBitmap(const SwatchSequence& swatches) {
  RequireSwatchLimit(swatches.size(), kMaxBitmapSwatches, SaveType::kBmp);
  const std::uint32_t height = HeightFor(swatches.size());
  std::string bytes;
  bytes.reserve(SwatchBitmapBytes(swatches.size()));
  AppendHeaders(bytes, height);
  for (std::uint32_t band = height / kCell; band-- > 0;) {
    const std::string row = BandRow(swatches, band * std::size_t{kCellsPerRow});
    for (std::uint32_t y = 0; y < kCell; ++y) bytes += row;
  }
  return bytes;
}

}  // namespace tintfolio
