#pragma once

#include <QCoreApplication>

#include "color/nearest_tone.h"
#include "color/tones.h"

class QLineEdit;
class QStatusBar;

namespace tintfolio {

class ColorSetCommands;
class EditHistory;
class RepaintPacer;
class StatusMessage;
class ToneControls;
class ToneEditor;

// The tones and the clipboard: copy the three tones (or the palette list's selected set), paste
// a colour as the surface, copy and paste on each tone swatch, a colour typed into a tone's field,
// and the tones as hex text in the status bar. A pasted or typed colour sets its tone to the
// nearest the search grid holds, as one step of the history, and the status bar tells how near
// that came.
class ToneClipboardCommands {
  Q_DECLARE_TR_FUNCTIONS(tintfolio::ToneClipboardCommands)

 public:
  ToneClipboardCommands(ToneEditor& editor, EditHistory& history, ColorSetCommands& colorSets,
                        ToneControls& controls, QStatusBar& statusBar, StatusMessage& status);

  void Copy();
  // Raises Error when the clipboard names no colour.
  void PasteSurface();
  void ShowTips();
  // While `pacer` is on, the hex text is written only just before the window repaints.
  void PaceWith(RepaintPacer& pacer) { pacer_ = &pacer; }

 private:
  void MatchTone(ToneIndex tone, TColor color, const char* step);
  void ShowHowNear(const NearestTone& nearest);
  void ShowHex();

  ToneEditor& editor_;
  EditHistory& history_;
  ColorSetCommands& colorSets_;
  StatusMessage& status_;
  QLineEdit* hexField_;
  QString note_;  // how near the last match came, while its tones are shown
  RepaintPacer* pacer_ = nullptr;
};

}  // namespace tintfolio
