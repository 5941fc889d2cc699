#pragma once

namespace tintfolio {

// Names the program so that its settings live in ~/.config/Tintfolio/Tintfolio.conf, and moves
// there, once, the file that earlier versions kept under "Unknown Organization" because they
// named no organisation. Runs before anything reads a setting.
void UseSettingsFile();

}  // namespace tintfolio
