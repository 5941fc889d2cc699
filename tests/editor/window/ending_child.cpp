// An editor window with one unsaved change that ends as the program does on SIGTERM and SIGHUP;
// it says "ready" once the change is made.
#include <QAction>
#include <QApplication>
#include <cstdio>
#include <memory>

#include "editor/main_window.h"
#include "editor/platform/scripted_desktop.h"
#include "editor/platform/termination_signals.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Tintfolio"));
  tintfolio::MainWindow window(std::make_unique<tintfolio::ScriptedDesktop>());
  tintfolio::TerminationSignals ending;
  QObject::connect(&ending, &tintfolio::TerminationSignals::received, &window,
                   &tintfolio::MainWindow::KeepWorkAndEnd);
  window.show();
  window.findChild<QAction*>(QStringLiteral("addColorSetAction"))->trigger();
  std::puts("ready");
  std::fflush(stdout);
  return QApplication::exec();
}
