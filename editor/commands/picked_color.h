#pragma once

#include <QString>

#include "color/color_math.h"
#include "editor/shared/pick_target.h"

namespace tintfolio {

class EditHistory;
class ToneEditor;

// Where a picked colour was picked.
enum class PickSource { kScreen, kReferencePicture };

// Gives the picked colour to its target as one step of the history, named after the target:
// the same step wherever the colour was picked. A tone takes the colour by the pickup's rule, or
// is set to the tone nearest the colour while picks match closely.
void TakePickedColor(ToneEditor& editor, EditHistory& history, PickTarget target, TColor color);
// What the status bar answers a pick: what took which colour from where.
QString PickedAnswer(PickTarget target, PickSource source, TColor color);

// "Match Picked Colors Closely": a setting, off until the user turns it on.
bool PicksMatchClosely();
void SetPicksMatchClosely(bool on);

}  // namespace tintfolio
