#include <QApplication>
#include <QMessageBox>
#include <exception>
#include <memory>

#include "editor/main_window.h"
#include "editor/platform/language.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // No display name: the window manager would show it after every window title.
  QApplication::setApplicationName(QStringLiteral("Tintfolio"));
  tintfolio::Language::ApplyChosen();
  try {
    tintfolio::MainWindow window(std::make_unique<tintfolio::QtDesktop>());
    window.show();
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) window.OpenAtStart(arguments.at(1));
    return QApplication::exec();
  } catch (const std::exception& error) {
    QMessageBox::critical(nullptr, QStringLiteral("Tintfolio"), QString::fromUtf8(error.what()));
  }
  return 1;
}
