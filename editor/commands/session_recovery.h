#pragma once

#include "editor/model/recovery_file.h"

class QAction;
class QMenu;
class QSessionManager;

namespace tintfolio {

class PaletteDocument;
class PaletteFileCommands;
class ToneEditor;

// Unsaved work across runs: kept when the desktop session ends with the palette unsaved, offered
// by "restore last work" at the next start, dropped once the palette is saved or the user
// answers the question on closing.
class SessionRecovery {
 public:
  SessionRecovery(ToneEditor& editor, PaletteDocument& document, PaletteFileCommands& files);

  // The restore action is enabled whenever its menu opens with work to restore.
  void UseAction(QAction* restore, QMenu& menu);
  // The recovered palette keeps the name of its file and counts as changed, so that a save
  // writes it there and a New asks first. Raises Error for a damaged recovery.
  void Restore();
  // Asks what New and Open ask; false keeps the window open. Whatever the user answered, the
  // kept work is no longer needed. Raises Error when the save the user chose failed.
  bool ConfirmClose();
  // Keeps the unsaved work first, whatever the session allows, then asks as a close does where
  // the session lets the program ask; Cancel cancels the logout. Raises CannotCreateError.
  void KeepForLogout(QSessionManager& session);

 private:
  // Modified, or its sets' numbers in no file.
  bool Unsaved() const;
  void KeepUnsaved();

  ToneEditor& editor_;
  PaletteDocument& document_;
  PaletteFileCommands& files_;
  RecoveryStore store_;
  bool answeredAtLogout_ = false;  // the close that ends the session asks no second time
};

}  // namespace tintfolio
