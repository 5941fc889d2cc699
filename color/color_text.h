#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "color/color_math.h"

namespace tintfolio {

// "#RRGGBB" in upper-case hex.
std::string HexColorText(TColor color);

// A colour as people copy it between programs: "#RRGGBB", "RRGGBB" (hex digits of either case)
// or "rgb(r, g, b)" ("rgb" in either case) with levels 0..255, with blanks around it or inside
// the parentheses. Several lines of colours, as the editor copies a colour set's tones, give the
// first. Anything else, including a level out of range, is no colour.
std::optional<TColor> ParseColorText(std::string_view text);

}  // namespace tintfolio
