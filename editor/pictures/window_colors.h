#pragma once

#include <QColor>

#include "color/color_math.h"

// The window's fixed colours, shared by the pictures drawn off screen and the widgets' palettes.
namespace tintfolio {

inline constexpr TColor kWindowColor = 0xD6D6D6;  // panels, and the strips' background
inline constexpr TColor kSilver = 0xC0C0C0;

inline QColor ToQColor(TColor color) { return {RedOf(color), GreenOf(color), BlueOf(color)}; }

}  // namespace tintfolio
