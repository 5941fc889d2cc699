#pragma once

#include <QString>

class QWidget;

namespace tintfolio {

class Desktop;
class PaletteDocument;
class ToneEditor;

// New, Open, Save and Save As: the commands that replace the palette or write it to a file.
// Each raises Error with the message to show; a failure leaves the palette and its file name as
// they were, and the file on disk as it was.
class PaletteFileCommands {
 public:
  PaletteFileCommands(PaletteDocument& document, ToneEditor& editor, Desktop& desktop,
                      QWidget* owner);

  void New();
  void Open();
  // Opens `path` without a dialog or a question, as for a file given at start.
  void OpenFile(const QString& path);
  void Save();
  void SaveAs();
  // Asks whether to save a modified palette; false when the user cancels or the save failed.
  bool ConfirmSaveChanges();

 private:
  void SaveTo(const QString& path);

  PaletteDocument& document_;
  ToneEditor& editor_;
  Desktop& desktop_;
  QWidget* owner_;
};

}  // namespace tintfolio
