#include "export/save_type.h"

#include <algorithm>
#include <stdexcept>

#include "base/errors.h"
#include "base/file_format_names.h"
#include "base/message_language.h"

namespace tintfolio {

std::string MessageName(SaveType type) {
  const auto found = std::ranges::find(kSaveTypeExtensions, type, &SaveTypeExtension::type);
  if (found == kSaveTypeExtensions.end())
    throw std::invalid_argument("SaveType::kNone has no name");
  return DialogNameInMessageLanguage(FileFormatNamed(found->extension));
}

void RequireSwatchLimit(std::size_t count, std::size_t most, SaveType type) {
  if (count <= most) return;
  const std::string name = MessageName(type);
  const std::string mostText = std::to_string(most);
  const std::size_t sets = most / 3;
  const std::string mostSets = std::to_string(sets);
  // Where the most swatches are no whole number of sets, the sets hold fewer.
  const std::string setSwatches = sets * 3 == most ? "" : std::to_string(sets * 3);
  const std::string swatches = std::to_string(count);
  throw FormatLimitError(
      Localized(name + " に書き出せるスウォッチは " + mostText + " 個 (カラーセット " + mostSets +
                    " 個" + (setSwatches.empty() ? "" : "、スウォッチ " + setSwatches + " 個") +
                    ") までです。このパレットは " + swatches + " 個です。",
                name + " can hold at most " + mostText + " swatches (" + mostSets + " color sets" +
                    (setSwatches.empty() ? "" : ", " + setSwatches + " swatches") +
                    "). This palette has " + swatches + "."));
}

}  // namespace tintfolio
