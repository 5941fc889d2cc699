#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>

#include "send/painting_programs.h"
#include "send/send_palette.h"

class QAction;
class QMenu;
class QWidget;

namespace tintfolio {

class StatusMessage;

class Desktop;
class PaletteDocument;
class PaletteFileCommands;
class ToneEditor;

// Sending the palette into the painting programs' palette folders, and keeping it up to date
// there: a program the palette is kept up to date in gets it again after every save of the
// palette file. The programs and the links are found anew each time the send menu opens, so a
// program installed or a link made from the command line shows without a restart.
class SendCommands {
  Q_DECLARE_TR_FUNCTIONS(tintfolio::SendCommands)

 public:
  SendCommands(PaletteDocument& document, ToneEditor& editor, PaletteFileCommands& files,
               Desktop& desktop, QWidget* owner);

  // Puts the send menu into the palette menu before `before`, and the line that says what was
  // sent into the status bar.
  void UseMenu(QMenu& paletteMenu, QAction* before, StatusMessage& status);

  // Writes the palette into the folders of the program of that name, saving an unsaved palette
  // first. A file there that Tintfolio did not write is replaced only when the user says so.
  // Raises Error when the program is gone, the palette does not fit its format, or a folder
  // cannot be written.
  void SendTo(const std::string& program);
  // Sends the palette to the program and keeps it up to date there from then on; or stops
  // keeping it up to date, leaving what was sent where it is.
  void KeepUpToDate(const std::string& program, bool keep);

 private:
  void FillMenu(QMenu& menu);
  void AddProgramItems(QMenu& menu, const PaintingProgram& program, bool linked);
  bool SaveFirst();
  // Sends, and asks before sending again over the files that were left alone.
  SendResult SendAsking(const SendEnvironment& environment, const PaintingProgram& program);
  bool AskToReplace(const SendResult& result);
  void ReportSent(const PaintingProgram& program, const SendResult& result);
  // After a save, with the file name the palette had before it and the one it has now.
  void ResendAfterSave(const QString& previous, const QString& saved);
  void OfferToCarryLinks(const SendEnvironment& environment, const QString& previous,
                         const QString& saved);
  void ShowRecordNotes(const SendResult& result);
  void ShowStatus(const QString& text);

  PaletteDocument& document_;
  ToneEditor& editor_;
  PaletteFileCommands& files_;
  Desktop& desktop_;
  QWidget* owner_;
  StatusMessage* status_ = nullptr;
};

}  // namespace tintfolio
