#pragma once

#include "editor/model/recovery_file.h"

class QAction;
class QMenu;

namespace tintfolio {

class PaletteDocument;
class PaletteFileCommands;
class ToneEditor;

// Unsaved work across runs: kept when the window closes with the palette modified, offered by
// "restore last work" at the next start, dropped once the palette is saved.
class SessionRecovery {
 public:
  SessionRecovery(ToneEditor& editor, PaletteDocument& document, PaletteFileCommands& files);

  // The restore action is enabled whenever its menu opens with work to restore.
  void UseAction(QAction* restore, QMenu& menu);
  // The recovered palette keeps the name of its file and counts as changed, so that a save
  // writes it there and a New asks first. Raises Error for a damaged recovery.
  void Restore();
  // Keeps the unsaved work, or removes what was kept when nothing is unsaved. Raises
  // CannotCreateError.
  void KeepOnClose();

 private:
  ToneEditor& editor_;
  PaletteDocument& document_;
  PaletteFileCommands& files_;
  RecoveryStore store_;
};

}  // namespace tintfolio
