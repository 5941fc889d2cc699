#include "editor/commands/session_recovery.h"

#include <QAction>
#include <QMenu>

#include "editor/model/palette_document.h"
#include "editor/model/tone_editor.h"
#include "editor/palette_file_commands.h"

namespace tintfolio {

SessionRecovery::SessionRecovery(ToneEditor& editor, PaletteDocument& document,
                                 PaletteFileCommands& files)
    : editor_(editor), document_(document), files_(files) {
  QObject::connect(&document_, &PaletteDocument::saved, &document_, [this] { store_.Remove(); });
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

void SessionRecovery::KeepOnClose() {
  if (!document_.modified()) return store_.Remove();
  store_.Save({document_.fileName(), editor_.params(), editor_.currentSlot(),
               document_.ToFile(editor_.background(), editor_.schemeSlots())});
}

}  // namespace tintfolio
