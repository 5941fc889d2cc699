#pragma once

#include <QCoreApplication>

namespace tintfolio {

class StatusMessage;

class EditHistory;
class PaletteDocument;
class PalettePanel;
class ToneEditor;

// The commands on the palette list's colour sets: add the tones being edited, delete, move and
// duplicate the selected set, recall a set into the editor, copy the selected set's tones. Each
// edit is one step of the history.
class ColorSetCommands {
  Q_DECLARE_TR_FUNCTIONS(tintfolio::ColorSetCommands)

 public:
  ColorSetCommands(ToneEditor& editor, PaletteDocument& document, EditHistory& history,
                   PalettePanel& panel, StatusMessage& status);

  // The set takes the name as the palette file keeps it; the status bar names the characters
  // that were replaced because the file cannot store them.
  void Add();
  void Delete();
  void MoveUp();
  void MoveDown();
  void Duplicate();
  // Raises ConversionError for a line that cannot be read; then nothing changes.
  void Recall(int row);
  // Copies the selected set's tones when the list has the keyboard focus; false otherwise.
  bool CopySelectedSet();

 private:
  ToneEditor& editor_;
  PaletteDocument& document_;
  EditHistory& history_;
  PalettePanel& panel_;
  StatusMessage& status_;
};

}  // namespace tintfolio
