#pragma once

namespace tintfolio {

// What a picked colour is for: one of the three tones or the preview background.
enum class PickTarget { kSurface, kShadow, kShade, kBackground };

}  // namespace tintfolio
