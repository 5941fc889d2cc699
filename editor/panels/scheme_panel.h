#pragma once

#include <QGroupBox>

namespace tintfolio {

class EditHistory;
class SchemePaletteView;
class ToneEditor;

// The scheme palette's group: the six slots with their tones; a click chooses a slot as one step
// of the history.
class SchemePanel : public QGroupBox {
  Q_OBJECT

 public:
  SchemePanel(ToneEditor& editor, EditHistory& history, QWidget* parent);

  void ShowTips();

 private:
  void ShowScheme();

  ToneEditor& editor_;
  SchemePaletteView* schemePalette_;
};

}  // namespace tintfolio
