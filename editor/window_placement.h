#pragma once

class QMainWindow;
class QSplitter;

namespace tintfolio {

// The window's size, place and splitter, kept in the settings from one run to the next.

// Gives the window the size, place and splitter it had when it last closed, clamped to the
// screen it lands on; false when there is none to give.
bool RestorePlacement(QMainWindow& window, QSplitter& splitter);
void SavePlacement(const QMainWindow& window, const QSplitter& splitter);

}  // namespace tintfolio
