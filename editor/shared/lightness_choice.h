#pragma once

#include "color/lightness.h"

namespace tintfolio {

// The lightness model the user chose last, kept in the settings for the next start; classic
// when none was chosen or the setting names none we know.
LightnessModel RememberedLightness();
void RememberLightness(LightnessModel model);

}  // namespace tintfolio
