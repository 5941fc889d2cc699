#include <QApplication>
#include <QMessageBox>
#include <exception>
#include <memory>

#include "editor/UTintfolio.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tintfolio"));
  QApplication::setApplicationDisplayName(QStringLiteral("Tintfolio"));
  try {
    tintfolio::TForm1 form(std::make_unique<tintfolio::QtDesktop>());
    form.show();
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) form.OpenAtStart(arguments.at(1));
    return QApplication::exec();
  } catch (const std::exception& error) {
    QMessageBox::critical(nullptr, QStringLiteral("Tintfolio"), QString::fromUtf8(error.what()));
  }
  return 1;
}
