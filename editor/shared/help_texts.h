#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;

namespace tintfolio {

// A tooltip naming a command and, when it has one, its key: "削除 (Del)".
QString CommandTip(const QString& command, const QKeySequence& shortcut = {});
// The same for an action: its text without the mnemonic, and its first shortcut.
QString CommandTip(const QAction& action);

// The About box's text: name, version, a line on what it is for, the licence.
QString AboutText();

// Every key of the window: the actions' shortcuts in menu order, then the keys of the strips,
// the wheel and the palette list. One "key: command" line each.
QString ShortcutsText(const QList<QAction*>& actions);

}  // namespace tintfolio
