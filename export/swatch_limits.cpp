#include "export/swatch_limits.h"

#include "base/cp932.h"

namespace tintfolio {

// A colon is never the second byte of a two-byte character, so ":" and a letter after it are
// two characters of their own.
std::string_view ToneEnding(std::string_view name) {
  if (name.size() < 2 || name[name.size() - 2] != ':') return {};
  const char tone = name.back();
  return tone == 'A' || tone == 'B' || tone == 'C' ? name.substr(name.size() - 2) : "";
}

std::u16string NameUnits(std::string_view name, std::size_t maxUnits) {
  std::u16string units = Cp932ToUtf16(name);
  if (units.size() <= maxUnits) return units;
  const std::size_t ending = ToneEnding(name).size();
  units.erase(maxUnits - ending, units.size() - maxUnits);
  return units;
}

}  // namespace tintfolio
