#include "editor/shared/lightness_choice.h"

#include <string>

#include "editor/platform/settings.h"

namespace tintfolio {

LightnessModel RememberedLightness() {
  const std::string name = Read(settings::kLightness).toStdString();
  return LightnessModelNamed(name).value_or(LightnessModel::kClassic);
}

void RememberLightness(LightnessModel model) {
  const std::string_view name = LightnessModelName(model);
  Write(settings::kLightness,
        QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

}  // namespace tintfolio
