#include "export/swatch_limits.h"

#include "base/cp932.h"
#include "base/errors.h"

namespace tintfolio {

void RequireSixteenBitCount(const SwatchSequence& swatches, std::string_view formatName) {
  if (swatches.size() <= kMaxSixteenBitSwatches) return;
  throw FormatLimitError(std::string(formatName) + " に書き出せるスウォッチは " +
                         std::to_string(kMaxSixteenBitSwatches) + " 個 (カラーセット " +
                         std::to_string(kMaxSixteenBitSwatches / 3) +
                         " 個) までです。このパレットは " + std::to_string(swatches.size()) +
                         " 個です。");
}

std::u16string NameUnits(std::string_view name) {
  std::u16string units = Cp932ToUtf16(name);
  if (units.size() > kMaxNameUnits) units.resize(kMaxNameUnits);
  return units;
}

}  // namespace tintfolio
