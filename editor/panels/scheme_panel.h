#pragma once

#include <QGroupBox>

namespace tintfolio {

class EditHistory;
class RepaintPacer;
class SchemePaletteView;
class ToneEditor;

// The scheme palette's group: the six slots with their tones; a click chooses a slot as one step
// of the history.
class SchemePanel : public QGroupBox {
  Q_OBJECT

 public:
  SchemePanel(ToneEditor& editor, EditHistory& history, QWidget* parent);

  void ShowTips();
  // While `pacer` is on, the scheme palette composes only just before the window repaints.
  void PaceWith(RepaintPacer& pacer);

 private:
  void ShowScheme();

  ToneEditor& editor_;
  SchemePaletteView* schemePalette_;
};

}  // namespace tintfolio
