#pragma once

#include "color/color_math.h"

namespace tintfolio {

class EditHistory;
class ToneEditor;

// What a picked colour is for: one of the three tones or the preview background.
enum class PickTarget { kSurface, kShadow, kShade, kBackground };

// Gives the picked colour to its target as one step of the history, named after the target:
// the same step wherever the colour was picked.
void TakePickedColor(ToneEditor& editor, EditHistory& history, PickTarget target, TColor color);

}  // namespace tintfolio
