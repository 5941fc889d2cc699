#pragma once

#include <QString>
#include <array>
#include <optional>

#include "color/color_math.h"

namespace tintfolio {

// The three tones as three "#RRGGBB" lines, surface first.
QString ToneLinesText(const std::array<TColor, 3>& colors);
void CopyTonesToClipboard(const std::array<TColor, 3>& colors);

// The colour the clipboard's text names, if it names one.
std::optional<TColor> ClipboardColor();
// Says that the clipboard holds no colour, and which forms are read.
QString NoColorOnClipboardNote();

}  // namespace tintfolio
