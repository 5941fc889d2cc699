#pragma once

#include <QCoreApplication>

#include "color/tones.h"

class QLineEdit;
class QStatusBar;

namespace tintfolio {

class ColorSetCommands;
class EditHistory;
class ToneControls;
class ToneEditor;

// The tones and the clipboard: copy the three tones (or the palette list's selected set), paste
// a colour as the surface, copy and paste on each tone swatch, and the tones as hex text in the
// status bar. A pasted tone is one step of the history.
class ToneClipboardCommands {
  Q_DECLARE_TR_FUNCTIONS(tintfolio::ToneClipboardCommands)

 public:
  ToneClipboardCommands(ToneEditor& editor, EditHistory& history, ColorSetCommands& colorSets,
                        ToneControls& controls, QStatusBar& statusBar);

  void Copy();
  // Raises Error when the clipboard names no colour.
  void PasteSurface();
  void ShowTips();

 private:
  void Paste(ToneIndex tone, TColor color);
  void ShowHex();

  ToneEditor& editor_;
  EditHistory& history_;
  ColorSetCommands& colorSets_;
  QLineEdit* hexField_;
};

}  // namespace tintfolio
