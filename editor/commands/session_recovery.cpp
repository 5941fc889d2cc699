#include "editor/commands/session_recovery.h"

#include <QAction>
#include <QMenu>
#include <QSessionManager>

#include "editor/model/palette_document.h"
#include "editor/model/tone_editor.h"
#include "editor/palette_file_commands.h"

namespace tintfolio {

SessionRecovery::SessionRecovery(ToneEditor& editor, PaletteDocument& document,
                                 PaletteFileCommands& files)
    : editor_(editor), document_(document), files_(files) {
  QObject::connect(&document_, &PaletteDocument::saved, &document_, [this] {
    if (!Unsaved()) store_.Remove();
  });
}

void SessionRecovery::UseAction(QAction* restore, QMenu& menu) {
  restore->setEnabled(store_.exists());
  QObject::connect(&menu, &QMenu::aboutToShow, restore,
                   [this, restore] { restore->setEnabled(store_.exists()); });
}

void SessionRecovery::Restore() {
  if (!files_.ConfirmSaveChanges()) return;
  const Recovery recovery = store_.Load();
  document_.Load(recovery.palette.lines, recovery.fileName);
  document_.MarkModified();
  editor_.Restore({recovery.params, recovery.palette.schemeSlots, recovery.currentSlot,
                   recovery.palette.background});
}

bool SessionRecovery::ConfirmClose() {
  if (answeredAtLogout_) return true;
  if (!files_.ConfirmSaveChanges()) return false;
  store_.Remove();
  return true;
}

void SessionRecovery::KeepForLogout(QSessionManager& session) {
  KeepUnsaved();
  if (!Unsaved() || !session.allowsInteraction()) return;
  const bool agreed = files_.ConfirmSaveChanges();
  session.release();
  if (!agreed) return session.cancel();
  answeredAtLogout_ = true;
}

bool SessionRecovery::Unsaved() const {
  return document_.modified() || files_.NumbersOnlyInMemory();
}

void SessionRecovery::KeepUnsaved() {
  if (!Unsaved()) return;
  store_.Save({document_.fileName(), editor_.params(), editor_.currentSlot(),
               document_.ToFile(editor_.background(), editor_.schemeSlots())});
}

}  // namespace tintfolio
