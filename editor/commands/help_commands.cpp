#include "editor/commands/help_commands.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include "editor/shared/help_texts.h"
#include "editor/widgets/how_it_works_dialog.h"

namespace tintfolio {
namespace {

void CollectActions(const QMenu& menu, QList<QAction*>& actions) {
  for (QAction* action : menu.actions()) {
    if (action->menu() != nullptr) {
      CollectActions(*action->menu(), actions);
    } else if (!action->isSeparator()) {
      actions.append(action);
    }
  }
}

}  // namespace

void HelpCommands::ShowHowItWorks() {
  auto* page = window_.findChild<HowItWorksDialog*>();
  if (page == nullptr) {
    page = new HowItWorksDialog(window_, [this] { return ShortcutsText(MenuActions()); });
  }
  page->show();
  page->raise();
  page->activateWindow();
}

void HelpCommands::ShowAbout() {
  QMessageBox::about(&window_, tr("Tintfolioについて"), AboutText());
}

void HelpCommands::ShowShortcuts() {
  QMessageBox::information(&window_, tr("キーボードショートカット"), ShortcutsText(MenuActions()));
}

QList<QAction*> HelpCommands::MenuActions() const {
  QList<QAction*> actions;
  for (const QAction* top : window_.menuBar()->actions()) {
    if (top->menu() != nullptr) CollectActions(*top->menu(), actions);
  }
  return actions;
}

}  // namespace tintfolio
