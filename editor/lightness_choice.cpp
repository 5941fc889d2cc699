/*
 * Keeps the chosen lightness model between runs as a name in QSettings; a missing or unrecognised
 * name reads back as kClassic.
 */
#include "editor/lightness_choice.h"

#include <QSettings>
#include <string>

namespace tintfolio {
namespace {

constexpr char kLightnessKey[] = "editor/lightness";

}  // namespace

LightnessModel RememberedLightness() {
  const std::string name = QSettings().value(QLatin1String(kLightnessKey)).toString().toStdString();
  return LightnessModelNamed(name).value_or(LightnessModel::kClassic);
}

void RememberLightness(LightnessModel model) {
  const std::string_view name = LightnessModelName(model);
  // The length goes along because a string_view need not end in a null.
  QSettings().setValue(QLatin1String(kLightnessKey),
                       QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

}  // namespace tintfolio
