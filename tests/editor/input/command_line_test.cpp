#include "editor/command_line.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

namespace tintfolio {
namespace {

TEST(EditorCommandLineTest, ReadsHelpVersionOptionsAndThePaletteFile) {
  using Action = EditorRequest::Action;
  struct Case {
    const char* name;
    QStringList arguments;
    Action action;
    const char* messagePart;
    const char* paletteFile;
  };
  const Case cases[] = {
      {"no arguments", {"tintfolio"}, Action::kRunWindow, "", ""},
      {"a palette file", {"tintfolio", "colors.pal"}, Action::kRunWindow, "", "colors.pal"},
      {"a file after Qt's own option",
       {"tintfolio", "-platform", "xcb", "a.pal"},
       Action::kRunWindow,
       "",
       "a.pal"},
      {"a file named like an option after --",
       {"tintfolio", "--", "--help"},
       Action::kRunWindow,
       "",
       "--help"},
      {"long help", {"tintfolio", "--help"}, Action::kPrintAndExit, "Usage: tintfolio", ""},
      {"short help", {"/usr/bin/tintfolio", "-h"}, Action::kPrintAndExit, "Usage: tintfolio", ""},
      {"help beside a file",
       {"tintfolio", "a.pal", "--help"},
       Action::kPrintAndExit,
       "[palette]",
       ""},
      {"version", {"tintfolio", "--version"}, Action::kPrintAndExit, "Tintfolio ", ""},
      {"an unknown option", {"tintfolio", "--bogus"}, Action::kRefuse, "'bogus'", ""},
      {"two files", {"tintfolio", "a.pal", "b.pal"}, Action::kRefuse, "一つだけ", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const EditorRequest request = ParseEditorArguments(c.arguments);
    EXPECT_EQ(request.action, c.action);
    EXPECT_TRUE(request.message.contains(QString::fromUtf8(c.messagePart)))
        << request.message.toStdString();
    EXPECT_EQ(request.paletteFile, QString::fromUtf8(c.paletteFile));
  }
}

// The program answers without a display: with none to reach, opening a window would fail.
TEST(EditorCommandLineTest, ProgramPrintsAndExitsWithoutAWindow) {
  struct Case {
    const char* name;
    QStringList arguments;
    int exitCode;
    const char* outputPart;
    const char* errorPart;
  };
  const Case cases[] = {
      {"help", {"--help"}, 0, "--version", ""},
      {"version", {"--version"}, 0, "Tintfolio ", ""},
      {"an unknown option", {"--bogus"}, 2, "", "Unknown option 'bogus'."},
  };
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":99999"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TINTFOLIO_EDITOR_PROGRAM), c.arguments);
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), c.exitCode);
    EXPECT_TRUE(QString::fromLocal8Bit(program.readAllStandardOutput()).contains(c.outputPart));
    EXPECT_TRUE(QString::fromLocal8Bit(program.readAllStandardError()).contains(c.errorPart));
  }
}

}  // namespace
}  // namespace tintfolio
