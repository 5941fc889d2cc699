/*
 * Keeps unsaved work in a recovery store while the user edits, and offers work left from earlier
 * runs for restoring or discarding. Changes start a timer whose end leads through KeepNow() to
 * KeepUnsaved(), which writes the current state or removes the recovery when nothing is unsaved.
 * Offer() fills the list that Restore(), Discard() and RestoreNewest() work from, and Withdraw()
 * takes an entry out of both the list and the bar. Closing, logging out and ending share one flag
 * that stops the user being asked twice.
 */
#include "editor/commands/session_recovery.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QSessionManager>
#include <algorithm>

#include "base/errors.h"
#include "editor/commands/palette_file_commands.h"
#include "editor/model/edit_history.h"
#include "editor/model/palette_document.h"
#include "editor/model/tone_editor.h"
#include "editor/panels/recovery_bar.h"
#include "editor/platform/desktop.h"
#include "editor/widgets/status_message.h"

namespace tintfolio {
namespace {

// Writes are this far apart at least; a change is kept no later than this after it was made.
constexpr int kKeepDelayMs = 5000;

}  // namespace

SessionRecovery::SessionRecovery(ToneEditor& editor, PaletteDocument& document,
                                 EditHistory& history, PaletteFileCommands& files,
                                 StatusMessage& status, Desktop& desktop, QWidget* owner)
    : editor_(editor),
      document_(document),
      history_(history),
      files_(files),
      status_(status),
      desktop_(desktop),
      owner_(owner) {
  // Single shot, so an idle window writes nothing: the next write needs another change to start
  // the timer.
  keepTimer_.setSingleShot(true);
  keepTimer_.setInterval(kKeepDelayMs);
  QObject::connect(&keepTimer_, &QTimer::timeout, &keepTimer_, [this] { KeepNow(); });
  const auto changed = [this] { ChangeMade(); };
  QObject::connect(&history_.stack(), &QUndoStack::indexChanged, &keepTimer_, changed);
  QObject::connect(&editor_, &ToneEditor::tonesChanged, &keepTimer_, changed);
  QObject::connect(&document_, &PaletteDocument::modifiedChanged, &keepTimer_, changed);
  QObject::connect(&document_, &PaletteDocument::named, &keepTimer_, changed);
  // Saving the file can still leave numbers that exist only in memory, so the recovery goes only
  // when Unsaved() says nothing is left.
  QObject::connect(&document_, &PaletteDocument::saved, &keepTimer_, [this] {
    if (!Unsaved()) store_.Remove();
  });
}

// Only what can be restored is offered; the recoveries that cannot be read are named once, in
// the status bar.
void SessionRecovery::Offer(RecoveryBar& bar, Runner run) {
  // Withdraw() needs this pointer; it is set before any entry can get into offered_.
  bar_ = &bar;
  QStringList unreadable;
  for (const LeftRecovery& left : store_.TakeLeftOnes()) {
    try {
      const Recovery recovery = RecoveryStore::Load(left.path);
      // The callbacks hold their own copy of `left`, because they run long after the loop variable
      // is gone.
      QWidget* line = bar.Offer(
          OfferText(left, recovery), [this, run, left] { run([this, &left] { Restore(left); }); },
          [this, run, left] { run([this, &left] { Discard(left); }); });
      offered_.push_back({left, line});
    } catch (const Error& error) {
      // An unreadable recovery is released, not dropped as a discarded one is, and the loop goes
      // on to the others.
      store_.Release(left.path);
      unreadable << UnreadableText(left, error);
    }
  }
  if (!unreadable.isEmpty()) status_.Show(unreadable.join(u' '));
}

QString SessionRecovery::OfferText(const LeftRecovery& left, const Recovery& recovery) const {
  const QString name = recovery.fileName.isEmpty() ? QStringLiteral("Untitled")
                                                   : QFileInfo(recovery.fileName).fileName();
  return tr("前回保存されなかった作業があります (%1, %2)")
      .arg(RecoveryTimeText(left.written), name);
}

// A damaged recovery has been moved aside by then, where the user can still look at it.
QString SessionRecovery::UnreadableText(const LeftRecovery& left, const Error& error) const {
  const std::filesystem::path aside = RecoveryStore::DamagedPath(left.path);
  // Without a file moved aside there is no place to point to, so the error's own text is used.
  if (!std::filesystem::exists(aside)) return QString::fromUtf8(error.what());
  return tr("%1 の作業の記録は壊れているため復元できません。%2 として残してあります。")
      .arg(RecoveryTimeText(left.written), QFile::decodeName(aside.c_str()));
}

// The list shrinks without a signal, so the action's state is worked out now and again each time
// the menu opens.
void SessionRecovery::UseAction(QAction* restore, QMenu& menu) {
  restore->setEnabled(!offered_.empty());
  QObject::connect(&menu, &QMenu::aboutToShow, restore,
                   [this, restore] { restore->setEnabled(!offered_.empty()); });
}

void SessionRecovery::RestoreNewest() {
  // The front entry is the newest only as long as TakeLeftOnes() returns the newest first;
  // offered_ keeps that order.
  if (!offered_.empty()) Restore(offered_.front().recovery);
}

// The restored work is kept in this window's recovery before the one it came from goes.
void SessionRecovery::Restore(const LeftRecovery& left) {
  // A copy is needed because `left` may refer into offered_, as it does from RestoreNewest(), and
  // Withdraw() erases that entry while the path is still needed below.
  const LeftRecovery taken = left;
  const Recovery recovery = LoadOffered(taken);
  // Both questions come before anything changes, so a refusal leaves the open palette and the
  // offer as they were.
  if (!ConfirmOlderWork(recovery.fileName, taken.written)) return;
  if (!files_.ConfirmSaveChanges()) return;
  Withdraw(taken);
  files_.AskBeforeReplacingNewer(recovery.fileName, taken.written);
  document_.Load(recovery.palette.lines, recovery.fileName);
  // The restored work is not in the palette file yet. Without this mark Unsaved() could be false,
  // and KeepUnsaved() would then remove the recovery and report success, letting the old one be
  // dropped too.
  document_.MarkModified();
  editor_.Restore({recovery.params, recovery.lightness, recovery.palette.schemeSlots,
                   recovery.currentSlot, recovery.palette.background});
  // If the new recovery cannot be written, the old one stays in the store, although its line has
  // left the bar.
  if (KeepUnsaved()) store_.Drop(taken.path);
  status_.Show(tr("前回保存されなかった作業を復元しました: %1")
                   .arg(recovery.fileName.isEmpty() ? QStringLiteral("Untitled")
                                                    : ShortenedPath(recovery.fileName)));
}

// A recovery damaged since it was offered is offered no more.
Recovery SessionRecovery::LoadOffered(const LeftRecovery& left) {
  try {
    return RecoveryStore::Load(left.path);
  } catch (const Error&) {
    Withdraw(left);
    store_.Release(left.path);
    // Rethrown so that Restore() stops before it asks or replaces anything.
    throw;
  }
}

// The file may have been opened and saved again after the work was kept: restoring is then the
// user's choice, as it would replace that save once saved.
bool SessionRecovery::ConfirmOlderWork(const QString& fileName, const QDateTime& keptAt) {
  // No time means there is no newer save to lose, and no question is asked. With work kept at
  // 10:00 and the file saved at 11:00 the user is asked, and both No and Cancel refuse.
  const std::optional<QDateTime> written = WrittenSince(fileName, keptAt);
  if (!written) return true;
  const QString question =
      tr("\"%1\" は %2 に保存されていて、この作業が記録された %3 より新しくなっています。"
         "この作業を復元しますか？ 保存すると、新しいほうのファイルを置き換えます。")
          .arg(fileName, RecoveryTimeText(*written), RecoveryTimeText(keptAt));
  return desktop_.AskYesNoCancel(owner_, question, tr("前回の作業を復元")) == Desktop::Answer::kYes;
}

void SessionRecovery::Discard(const LeftRecovery& left) {
  // Copied for the same reason as in Restore(): the path must outlive the withdrawn entry.
  const LeftRecovery taken = left;
  Withdraw(taken);
  store_.Drop(taken.path);
}

void SessionRecovery::Withdraw(const LeftRecovery& left) {
  // Entries are matched by path; one already withdrawn is not found, and nothing happens.
  const auto found = std::find_if(offered_.begin(), offered_.end(), [&left](const Offered& o) {
    return o.recovery.path == left.path;
  });
  if (found == offered_.end()) return;
  bar_->Withdraw(found->line);
  offered_.erase(found);
}

bool SessionRecovery::ConfirmClose() {
  // After a logout or an end already dealt with, closing goes on without a question and leaves the
  // recovery store as it is.
  if (askedAlready_) return true;
  const QString failure =
      keepFailure_.isEmpty()
          ? QString()
          : tr("作業の記録を保存できなかったため、保存しない変更は失われます: %1")
                .arg(keepFailure_);
  if (!files_.ConfirmSaveChanges(failure)) return false;
  // The timer is stopped before the removal, or a pending write could put back work the user has
  // just chosen not to save.
  keepTimer_.stop();
  store_.Remove();
  return true;
}

void SessionRecovery::KeepForLogout(QSessionManager& session) {
  // Written before the question, so the work is on disk even if the session ends while the dialog
  // is open.
  KeepUnsaved();
  if (!Unsaved() || !session.allowsInteraction()) return;
  const bool agreed = files_.ConfirmSaveChanges();
  // allowsInteraction() grants the right to show a dialog, and release() gives it back once the
  // answer is in, before a refusal cancels the logout.
  session.release();
  if (!agreed) return session.cancel();
  askedAlready_ = true;
}

// Asks nothing: the work is kept for the next start, and the flag makes ConfirmClose() pass
// without removing it.
void SessionRecovery::KeepForEnd() {
  KeepUnsaved();
  askedAlready_ = true;
}

bool SessionRecovery::Unsaved() const {
  return document_.modified() || files_.NumbersOnlyInMemory();
}

// A write waits for the drag under way to end, so that it never holds up the drag's steps.
void SessionRecovery::ChangeMade() {
  // A running timer is not restarted, so steady editing cannot put the write off. Changes at 0, 2
  // and 4 seconds give one write at 5; a change at 6 gives the next at 11.
  if (!keepTimer_.isActive()) keepTimer_.start();
}

void SessionRecovery::KeepNow() {
  keepTimer_.stop();
  // During a drag the full delay starts over, and this repeats until a timeout finds no drag under
  // way.
  if (history_.dragging()) return keepTimer_.start();
  KeepUnsaved();
}

// True means that no unsaved work lacks a recovery, which includes having nothing to keep; false
// means the write failed. Only CannotCreateError is handled here, and other exceptions reach the
// caller.
bool SessionRecovery::KeepUnsaved() {
  if (!Unsaved()) {
    store_.Remove();
    return true;
  }
  try {
    store_.Save({document_.fileName(), editor_.params(), editor_.lightness(), editor_.currentSlot(),
                 document_.ToFile(editor_.background(), editor_.schemeSlots())});
    keepFailure_.clear();
    return true;
  } catch (const CannotCreateError& error) {
    // Only the first of several failures in a row is shown, so a full disk does not repeat the
    // message at each write. A successful write clears the text, and the next failure is shown
    // again. The latest text is kept for ConfirmClose().
    if (keepFailure_.isEmpty()) {
      status_.Show(tr("作業の記録を保存できません: %1").arg(QString::fromUtf8(error.what())));
    }
    keepFailure_ = QString::fromUtf8(error.what());
    return false;
  }
}

}  // namespace tintfolio
