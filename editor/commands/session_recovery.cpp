#include "editor/commands/session_recovery.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QSessionManager>
#include <QStatusBar>
#include <algorithm>

#include "base/errors.h"
#include "editor/model/edit_history.h"
#include "editor/model/palette_document.h"
#include "editor/model/tone_editor.h"
#include "editor/palette_file_commands.h"
#include "editor/panels/recovery_bar.h"

namespace tintfolio {
namespace {

// Writes are this far apart at least; a change is kept no later than this after it was made.
constexpr int kKeepDelayMs = 5000;

}  // namespace

SessionRecovery::SessionRecovery(ToneEditor& editor, PaletteDocument& document,
                                 EditHistory& history, PaletteFileCommands& files,
                                 QStatusBar& status)
    : editor_(editor), document_(document), history_(history), files_(files), status_(status) {
  keepTimer_.setSingleShot(true);
  keepTimer_.setInterval(kKeepDelayMs);
  QObject::connect(&keepTimer_, &QTimer::timeout, &keepTimer_, [this] { KeepNow(); });
  const auto changed = [this] { ChangeMade(); };
  QObject::connect(&history_.stack(), &QUndoStack::indexChanged, &keepTimer_, changed);
  QObject::connect(&editor_, &ToneEditor::tonesChanged, &keepTimer_, changed);
  QObject::connect(&document_, &PaletteDocument::modifiedChanged, &keepTimer_, changed);
  QObject::connect(&document_, &PaletteDocument::named, &keepTimer_, changed);
  QObject::connect(&document_, &PaletteDocument::saved, &keepTimer_, [this] {
    if (!Unsaved()) store_.Remove();
  });
}

void SessionRecovery::Offer(RecoveryBar& bar, Runner run) {
  bar_ = &bar;
  for (const LeftRecovery& left : store_.TakeLeftOnes()) {
    QWidget* line = bar.Offer(
        OfferText(left), [this, run, left] { run([this, &left] { Restore(left); }); },
        [this, run, left] { run([this, &left] { Discard(left); }); });
    offered_.push_back({left, line});
  }
}

QString SessionRecovery::OfferText(const LeftRecovery& left) const {
  QString name = QStringLiteral("Untitled");
  try {
    const QString fileName = RecoveryStore::Load(left.path).fileName;
    if (!fileName.isEmpty()) name = QFileInfo(fileName).fileName();
  } catch (const Error&) {
    name = QFileInfo(QFile::decodeName(left.path.c_str())).fileName();
  }
  return tr("前回保存されなかった作業があります (%1, %2)")
      .arg(left.written.toString(QStringLiteral("HH:mm")), name);
}

void SessionRecovery::UseAction(QAction* restore, QMenu& menu) {
  restore->setEnabled(!offered_.empty());
  QObject::connect(&menu, &QMenu::aboutToShow, restore,
                   [this, restore] { restore->setEnabled(!offered_.empty()); });
}

void SessionRecovery::RestoreNewest() {
  if (!offered_.empty()) Restore(offered_.front().recovery);
}

// The restored work is kept in this window's recovery before the one it came from goes.
void SessionRecovery::Restore(const LeftRecovery& left) {
  if (!files_.ConfirmSaveChanges()) return;
  const LeftRecovery taken = left;
  Withdraw(taken);
  const Recovery recovery = RecoveryStore::Load(taken.path);
  document_.Load(recovery.palette.lines, recovery.fileName);
  document_.MarkModified();
  editor_.Restore({recovery.params, recovery.lightness, recovery.palette.schemeSlots,
                   recovery.currentSlot, recovery.palette.background});
  if (KeepUnsaved()) store_.Drop(taken.path);
}

void SessionRecovery::Discard(const LeftRecovery& left) {
  const LeftRecovery taken = left;
  Withdraw(taken);
  store_.Drop(taken.path);
}

void SessionRecovery::Withdraw(const LeftRecovery& left) {
  const auto found = std::find_if(offered_.begin(), offered_.end(), [&left](const Offered& o) {
    return o.recovery.path == left.path;
  });
  if (found == offered_.end()) return;
  bar_->Withdraw(found->line);
  offered_.erase(found);
}

bool SessionRecovery::ConfirmClose() {
  if (askedAlready_) return true;
  const QString failure =
      keepFailure_.isEmpty()
          ? QString()
          : tr("作業の記録を保存できなかったため、保存しない変更は失われます: %1")
                .arg(keepFailure_);
  if (!files_.ConfirmSaveChanges(failure)) return false;
  keepTimer_.stop();
  store_.Remove();
  return true;
}

void SessionRecovery::KeepForLogout(QSessionManager& session) {
  KeepUnsaved();
  if (!Unsaved() || !session.allowsInteraction()) return;
  const bool agreed = files_.ConfirmSaveChanges();
  session.release();
  if (!agreed) return session.cancel();
  askedAlready_ = true;
}

void SessionRecovery::KeepForEnd() {
  KeepUnsaved();
  askedAlready_ = true;
}

bool SessionRecovery::Unsaved() const {
  return document_.modified() || files_.NumbersOnlyInMemory();
}

// A write waits for the drag under way to end, so that it never holds up the drag's steps.
void SessionRecovery::ChangeMade() {
  if (!keepTimer_.isActive()) keepTimer_.start();
}

void SessionRecovery::KeepNow() {
  keepTimer_.stop();
  if (history_.dragging()) return keepTimer_.start();
  KeepUnsaved();
}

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
    if (keepFailure_.isEmpty()) {
      status_.showMessage(
          tr("作業の記録を保存できません: %1").arg(QString::fromUtf8(error.what())));
    }
    keepFailure_ = QString::fromUtf8(error.what());
    return false;
  }
}

}  // namespace tintfolio
