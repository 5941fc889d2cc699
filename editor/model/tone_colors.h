#pragma once

#include <array>
#include <cstring>

#include "color/color_math.h"

namespace tintfolio {

// What the editor shows of the three derived tones: each tone's colour, the grey that looks as
// light as its lightness (GreyOfLightness), and the hue and saturation it was found at (after their
// wrap and bound), where the wheel shows it. A value of its own, so that the widgets that show the
// tones need not know the editor that derives them.
struct ToneColors {
  std::array<TColor, 3> colors{};  // surface, shadow, shade
  std::array<TColor, 3> greys{};
  std::array<float, 3> hues{};
  std::array<float, 3> saturations{};

  // Hues and saturations bit for bit, so that tones derived from a NaN count as unchanged.
  friend bool operator==(const ToneColors& a, const ToneColors& b) {
    return a.colors == b.colors && a.greys == b.greys && SameBits(a.hues, b.hues) &&
           SameBits(a.saturations, b.saturations);
  }

 private:
  static bool SameBits(const std::array<float, 3>& a, const std::array<float, 3>& b) {
    return std::memcmp(a.data(), b.data(), sizeof a) == 0;
  }
};

}  // namespace tintfolio
