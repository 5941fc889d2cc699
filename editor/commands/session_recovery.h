#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

#include "editor/model/recovery_file.h"

class QAction;
class QMenu;
class QSessionManager;

namespace tintfolio {

class StatusMessage;

class Desktop;
class EditHistory;
class Error;
class PaletteDocument;
class PaletteFileCommands;
class RecoveryBar;
class ToneEditor;

// Unsaved work across runs. While the user works it is written to this window's recovery a few
// seconds after a change, and when the program is ended; the next start offers every recovery
// that no running window holds, in the bar above the panels. A recovery goes only when the user
// restores or discards it, saves the work, or answers the question on closing.
class SessionRecovery {
  Q_DECLARE_TR_FUNCTIONS(tintfolio::SessionRecovery)

 public:
  using Runner = std::function<void(const std::function<void()>&)>;

  SessionRecovery(ToneEditor& editor, PaletteDocument& document, EditHistory& history,
                  PaletteFileCommands& files, StatusMessage& status, Desktop& desktop,
                  QWidget* owner);

  // Offers the work earlier runs left in `bar`; `run` runs what its buttons do and shows errors.
  void Offer(RecoveryBar& bar, Runner run);
  // The restore action takes the newest work offered; it is enabled while some is.
  void UseAction(QAction* restore, QMenu& menu);
  // Restores the newest work offered. Raises Error for a damaged recovery.
  void RestoreNewest();
  // Asks what New and Open ask, telling also when the work could not be kept; false keeps the
  // window open. Whatever the user answered, this window's recovery is no longer needed. Raises
  // Error when the save the user chose failed.
  bool ConfirmClose();
  // Keeps the unsaved work first, whatever the session allows, then asks as a close does where
  // the session lets the program ask; Cancel cancels the logout.
  void KeepForLogout(QSessionManager& session);
  // The program is told to end: the unsaved work is kept and the window closes asking nothing.
  void KeepForEnd();

 private:
  struct Offered {
    LeftRecovery recovery;
    QWidget* line;
  };

  // Modified, or its sets' numbers in no file.
  bool Unsaved() const;
  void ChangeMade();
  void KeepNow();
  // Writes or removes this window's recovery; false, and said once, when it cannot be written.
  bool KeepUnsaved();
  void Restore(const LeftRecovery& left);
  // False when the user would rather not restore work older than its file's last save.
  bool ConfirmOlderWork(const QString& fileName, const QDateTime& keptAt);
  void Discard(const LeftRecovery& left);
  void Withdraw(const LeftRecovery& left);
  QString OfferText(const LeftRecovery& left, const Recovery& recovery) const;
  QString UnreadableText(const LeftRecovery& left, const Error& error) const;
  Recovery LoadOffered(const LeftRecovery& left);

  ToneEditor& editor_;
  PaletteDocument& document_;
  EditHistory& history_;
  PaletteFileCommands& files_;
  StatusMessage& status_;
  Desktop& desktop_;
  QWidget* owner_;
  RecoveryStore store_;
  QTimer keepTimer_;
  RecoveryBar* bar_ = nullptr;
  std::vector<Offered> offered_;  // the newest first
  QString keepFailure_;           // why the last write failed; empty after one that did not
  bool askedAlready_ = false;     // the close that ends the session or the program asks nothing
};

}  // namespace tintfolio
