#include "export/aco_writer.h"

#include "export/byte_order.h"
#include "export/save_type.h"
#include "export/swatch_limits.h"

namespace tintfolio {
namespace {

constexpr std::uint32_t kRgbSpace = 0;

void AppendU16(std::string& bytes, std::uint32_t value) { AppendBigEndian(bytes, value, 2); }

void AppendHeader(std::string& bytes, std::uint32_t version, std::size_t count) {
  AppendU16(bytes, version);
  AppendU16(bytes, static_cast<std::uint32_t>(count));
}

// A channel byte spread over 16 bits: 0x80 becomes 0x8080.
void AppendColorRecord(std::string& bytes, const Swatch& swatch) {
  AppendU16(bytes, kRgbSpace);
  AppendU16(bytes, swatch.r * 257u);
  AppendU16(bytes, swatch.g * 257u);
  AppendU16(bytes, swatch.b * 257u);
  AppendU16(bytes, 0);
}

void AppendName(std::string& bytes, const std::string& name) {
  const std::u16string units = NameUnits(name);
  AppendBigEndian(bytes, static_cast<std::uint32_t>(units.size() + 1), 4);
  for (const char16_t unit : units) AppendU16(bytes, unit);
  AppendU16(bytes, 0);
}

}  // namespace

std::string WriteAcoFile(const SwatchSequence& swatches) {
  RequireSwatchLimit(swatches.size(), kMaxSixteenBitSwatches, SaveType::kAco);
  std::string bytes;
  AppendHeader(bytes, 1, swatches.size());
  for (const Swatch& swatch : swatches) AppendColorRecord(bytes, swatch);
  AppendHeader(bytes, 2, swatches.size());
  for (const Swatch& swatch : swatches) {
    AppendColorRecord(bytes, swatch);
    AppendName(bytes, swatch.name);
  }
  return bytes;
}

}  // namespace tintfolio
