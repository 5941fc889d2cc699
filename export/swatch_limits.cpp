#include "export/swatch_limits.h"

#include "base/cp932.h"

namespace tintfolio {

std::u16string NameUnits(std::string_view name) {
  std::u16string units = Cp932ToUtf16(name);
  if (units.size() > kMaxNameUnits) units.resize(kMaxNameUnits);
  return units;
}

}  // namespace tintfolio
