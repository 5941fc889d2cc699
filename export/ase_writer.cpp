#include "export/ase_writer.h"

#include <bit>

#include "export/byte_order.h"
#include "export/save_type.h"
#include "export/swatch_limits.h"

namespace tintfolio {
namespace {

constexpr std::uint32_t kColorEntry = 1;
constexpr std::uint32_t kNormalColor = 2;
// Name length, colour model, three channels and colour type, besides the name's units.
constexpr std::uint32_t kEntryFixedBytes = 2 + 4 + 3 * 4 + 2;

void AppendU16(std::string& bytes, std::uint32_t value) { AppendBigEndian(bytes, value, 2); }
void AppendU32(std::string& bytes, std::uint32_t value) { AppendBigEndian(bytes, value, 4); }

// The float nearest to byte / 255, from one correctly rounded float division.
void AppendChannel(std::string& bytes, std::uint8_t level) {
  AppendU32(bytes, std::bit_cast<std::uint32_t>(static_cast<float>(level) / 255.0f));
}

void AppendColorEntry(std::string& bytes, const Swatch& swatch) {
  const std::u16string units = NameUnits(swatch.name);
  const auto unitCount = static_cast<std::uint32_t>(units.size() + 1);
  AppendU16(bytes, kColorEntry);
  AppendU32(bytes, 2 * unitCount + kEntryFixedBytes);
  AppendU16(bytes, unitCount);
  for (const char16_t unit : units) AppendU16(bytes, unit);
  AppendU16(bytes, 0);
  bytes += "RGB ";
  AppendChannel(bytes, swatch.r);
  AppendChannel(bytes, swatch.g);
  AppendChannel(bytes, swatch.b);
  AppendU16(bytes, kNormalColor);
}

}  // namespace

std::string WriteAseFile(const SwatchSequence& swatches) {
  RequireSwatchLimit(swatches.size(), kMaxSixteenBitSwatches, SaveType::kAse);
  std::string bytes = "ASEF";
  AppendU16(bytes, 1);
  AppendU16(bytes, 0);
  AppendU32(bytes, static_cast<std::uint32_t>(swatches.size()));
  for (const Swatch& swatch : swatches) AppendColorEntry(bytes, swatch);
  return bytes;
}

}  // namespace tintfolio
