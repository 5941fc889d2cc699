/*
 * Reads the command line under a short-lived QCoreApplication and builds the QApplication and the
 * window only when the request is to run. The settings file is set up before either, since loading
 * the language may already need it. Printed answers exit with 0, a refused command line with 2,
 * and an exception that escapes the window's life with 1.
 */
#include <QApplication>
#include <cstdio>
#include <exception>
#include <memory>

#include "editor/command_line.h"
#include "editor/main_window.h"
#include "editor/platform/desktop.h"
#include "editor/platform/language.h"
#include "editor/platform/settings_file.h"
#include "editor/platform/termination_signals.h"

namespace {

// The answers to --help, --version and a mistyped option come in the language the window would
// have, which only an application object can find and load.
tintfolio::EditorRequest ReadArguments(int argc, char** argv) {
  // Destroyed on return, which makes room for RunWindow's QApplication: Qt allows one application
  // object at a time.
  QCoreApplication application(argc, argv);
  tintfolio::Language::ApplyChosen();
  return tintfolio::ParseEditorArguments(tintfolio::EditorArguments(argc, argv));
}

int RunWindow(int argc, char** argv, const QString& paletteFile) {
  QApplication application(argc, argv);
  tintfolio::Language::ApplyChosen();
  try {
    tintfolio::MainWindow window(std::make_unique<tintfolio::QtDesktop>());
    tintfolio::TerminationSignals ending;
    QObject::connect(&ending, &tintfolio::TerminationSignals::received, &window,
                     &tintfolio::MainWindow::KeepWorkAndEnd);
    window.show();
    if (!paletteFile.isEmpty()) window.OpenAtStart(paletteFile);
    return QApplication::exec();
  } catch (const std::exception& error) {
    // Unwinding has already destroyed the window, so none is passed here.
    tintfolio::QtDesktop().ShowError(nullptr, QString::fromUtf8(error.what()));
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  tintfolio::UseSettingsFile();
  const tintfolio::EditorRequest request = ReadArguments(argc, argv);
  switch (request.action) {
    case tintfolio::EditorRequest::Action::kPrintAndExit:
      std::fputs(request.message.toLocal8Bit().constData(), stdout);
      return 0;
    case tintfolio::EditorRequest::Action::kRefuse:
      std::fputs(request.message.toLocal8Bit().constData(), stderr);
      return 2;
    case tintfolio::EditorRequest::Action::kRunWindow:
      break;
  }
  return RunWindow(argc, argv, request.paletteFile);
}
