#pragma once

#include <QString>
#include <QStringList>

namespace tintfolio {

// What the editor was asked to do on its command line.
struct EditorRequest {
  enum class Action { kRunWindow, kPrintAndExit, kRefuse };
  Action action = Action::kRunWindow;
  // The help or version text for kPrintAndExit; the reason and a hint for kRefuse.
  QString message;
  // The palette to open at start, empty for none.
  QString paletteFile;
};

// The program's arguments as text, each byte of a file name kept (see PathText).
QStringList EditorArguments(int argc, char** argv);

// Reads the arguments, program name first, without needing a display: help and version are
// answered before any window exists. The options Qt itself reads (-platform, -style, ...) are
// let through for the application object to take.
EditorRequest ParseEditorArguments(const QStringList& arguments);

}  // namespace tintfolio
