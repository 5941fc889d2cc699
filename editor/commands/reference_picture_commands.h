#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QAction;
class QMainWindow;

namespace tintfolio {

class StatusMessage;

class Desktop;
class EditHistory;
class ReferencePanel;
class ToneEditor;

// The reference picture's commands: opening a picture into the reference panel and closing it,
// the colours clicked in it, and extracting its dominant colours as colour sets at the end of
// the palette, in one step as Import adds them. A picture that cannot be read leaves the panel
// as it was. The picture's path, the view of it and the panel's place are kept from one run to
// the next.
class ReferencePictureCommands {
  Q_DECLARE_TR_FUNCTIONS(tintfolio::ReferencePictureCommands)

 public:
  ReferencePictureCommands(ToneEditor& editor, EditHistory& history, ReferencePanel& panel,
                           Desktop& desktop, StatusMessage& status, QMainWindow& window);

  void Open();
  // Raises NotPictureError or CannotOpenError naming the file when it cannot be shown.
  void OpenFile(const QString& path);
  void Close();
  // Asks how many colours and appends that many colour sets; `selectedRow` is the row undo
  // selects again.
  void Extract(int selectedRow);

  // The actions that need a picture in the panel: closing it and extracting from it.
  void UseActions(QAction* close, QAction* extract);

  // The picture of the last run, as it was shown; a picture that can no longer be read is
  // forgotten without a word.
  void RestoreAtStart();
  void KeepOnClose();

  static QStringList DialogFileTypes();

 private:
  void EnableActions();

  ToneEditor& editor_;
  EditHistory& history_;
  ReferencePanel& panel_;
  Desktop& desktop_;
  StatusMessage& status_;
  QMainWindow& window_;
  QAction* close_ = nullptr;
  QAction* extract_ = nullptr;
};

}  // namespace tintfolio
