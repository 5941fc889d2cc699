#pragma once

#include <QCoreApplication>
#include <QList>

class QAction;
class QMainWindow;

namespace tintfolio {

// The help menu's boxes: what the program is, and every key of the window.
class HelpCommands {
  Q_DECLARE_TR_FUNCTIONS(tintfolio::HelpCommands)

 public:
  explicit HelpCommands(QMainWindow& window) : window_(window) {}

  void ShowAbout();
  void ShowShortcuts();
  // The actions of the menu bar and its submenus, in the order the menus show them.
  QList<QAction*> MenuActions() const;

 private:
  QMainWindow& window_;
};

}  // namespace tintfolio
