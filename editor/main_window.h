#pragma once

#include <QMainWindow>
#include <memory>

#include "editor/commands/palette_file_commands.h"
#include "editor/commands/palette_import.h"
#include "editor/model/edit_history.h"
#include "editor/model/palette_document.h"
#include "editor/model/tone_editor.h"
#include "editor/platform/desktop.h"

class QLabel;
class QSplitter;

namespace tintfolio {

class ColorSetCommands;
class EditorActions;
class HelpCommands;
class PalettePanel;
class PreviewPanel;
class PreviewPictureCommands;
class CharacterWindow;
class RecoveryBar;
class ReferencePanel;
class ReferencePictureCommands;
class SchemePanel;
class ScreenPickCommands;
class SendCommands;
class SessionRecovery;
class StatusMessage;
class ToneClipboardCommands;
class KritaLinkCommands;
class ToneControls;
class WindowRoom;

// The editor's one window. It assembles the panels and the command classes, connects them to
// the two models and handles what happens to the window as a whole: showing and closing,
// files dropped on it and a change of language. Widgets and actions are named after what they
// are for (objectName), so tests find them by name.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(std::unique_ptr<Desktop> desktop);
  ~MainWindow() override;

  ToneEditor& toneEditor() { return toneEditor_; }
  PaletteDocument& document() { return document_; }
  EditHistory& history() { return history_; }

  // Opens the palette the program was started with, as Open does but without dialog or question.
  void OpenAtStart(const QString& path);
  // The program is told to end: the unsaved work is kept and the window closes asking nothing.
  void KeepWorkAndEnd();

 protected:
  void showEvent(QShowEvent* event) override;
  // Closing asks, as New and Open do, whether to save unsaved work; Cancel keeps the window.
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  // Files dropped on the window: one native palette opens, one picture becomes the reference
  // picture, palettes of other programs import.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QWidget* BuildClientArea(QWidget* parent);
  void BuildCommands();
  void SetReadingTabOrder();
  void PaceRepaintsOfDrags();
  void ShowTips();
  void UpdateTitle();
  void ShowModified(bool modified);
  void RunCommand(const std::function<void()>& command);

  std::unique_ptr<Desktop> desktop_;
  StatusMessage* status_;  // before the commands that answer in it
  QLabel* unsavedMark_;
  ToneEditor toneEditor_;
  PaletteDocument document_;
  PaletteFileCommands files_;
  EditHistory history_;
  PaletteImport imports_;

  ToneControls* toneControls_ = nullptr;
  SchemePanel* schemePanel_ = nullptr;
  PreviewPanel* previewPanel_ = nullptr;
  PalettePanel* palettePanel_ = nullptr;
  ReferencePanel* referencePanel_ = nullptr;
  RecoveryBar* recoveryBar_ = nullptr;
  QSplitter* splitter_ = nullptr;
  WindowRoom* room_ = nullptr;

  std::unique_ptr<SessionRecovery> recovery_;
  std::unique_ptr<ColorSetCommands> colorSets_;
  std::unique_ptr<ToneClipboardCommands> clipboard_;
  std::unique_ptr<KritaLinkCommands> krita_;
  std::unique_ptr<ScreenPickCommands> picks_;
  std::unique_ptr<HelpCommands> help_;
  std::unique_ptr<PreviewPictureCommands> previewPictures_;
  CharacterWindow* character_ = nullptr;
  std::unique_ptr<SendCommands> sends_;
  std::unique_ptr<ReferencePictureCommands> reference_;
  std::unique_ptr<EditorActions> actions_;

  bool placed_ = false;  // the frame was put in its place
};

}  // namespace tintfolio
