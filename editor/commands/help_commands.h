#pragma once

#include <QCoreApplication>
#include <QList>

class QAction;
class QMainWindow;

namespace tintfolio {

// The help menu's pages: how the program works, what it is, and every key of the window.
class HelpCommands {
  Q_DECLARE_TR_FUNCTIONS(tintfolio::HelpCommands)

 public:
  explicit HelpCommands(QMainWindow& window) : window_(window) {}

  // Opens the page "How It Works" beside the window, or brings it forward when it is open.
  void ShowHowItWorks();
  void ShowAbout();
  void ShowShortcuts();
  // The actions of the menu bar and its submenus, in the order the menus show them.
  QList<QAction*> MenuActions() const;

 private:
  QMainWindow& window_;
};

}  // namespace tintfolio
