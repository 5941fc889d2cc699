#include "editor/command_line.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "editor/shared/dialog_files.h"

namespace tintfolio {
namespace {

// A file name given on the command line reaches the libraries byte for byte, whatever its
// encoding; a UTF-8 one is plain text.
TEST(EditorCommandLineTest, KeepsTheBytesOfFileNamesThatAreNoUtf8) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"ASCII", "palette.tfp"},
      {"UTF-8", "\xE8\x82\x8C\xE3\x81\xAE\xE8\x89\xB2.tfp"},
      {"code page 932", "\x94\xA7\x82\xCC\x90\x46.tfp"},
      {"bytes no encoding has", "inv\xFF\xFEname.tfp"},
      {"an escape's own UTF-8", "a\xED\xB3\xBF.tfp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string program = "tintfolio";
    std::string file = c.bytes;
    char* argv[] = {program.data(), file.data()};
    const EditorRequest request = ParseEditorArguments(EditorArguments(2, argv));
    EXPECT_EQ(LocalPath(request.paletteFile).native(), c.bytes);
  }
  EXPECT_EQ(PathText("\xE8\x82\x8C.tfp"), QString::fromUtf8("\xE8\x82\x8C.tfp"));
}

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

// The program answers without a display: with none to reach, opening a window would fail. It
// answers in the language the window would have, Qt's own texts included.
TEST(EditorCommandLineTest, ProgramPrintsAndExitsWithoutAWindow) {
  struct Case {
    const char* name;
    const char* lang;
    QStringList arguments;
    int exitCode;
    std::vector<const char*> outputParts;
    std::vector<const char*> errorParts;
  };
  const Case cases[] = {
      {"help in English",
       "en_US.UTF-8",
       {"--help"},
       0,
       {"Usage: tintfolio [options] [palette]", "-v, --version", "Show this help and exit."},
       {}},
      {"help in Japanese",
       "ja_JP.UTF-8",
       {"--help"},
       0,
       {"使い方: tintfolio [オプション] [palette]", "使い方を表示して終了する"},
       {}},
      {"help in the C locale", "C", {"--help"}, 0, {"バージョンを表示して終了する"}, {}},
      {"version", "en_US.UTF-8", {"--version"}, 0, {"Tintfolio "}, {}},
      {"an unknown option in English",
       "en_US.UTF-8",
       {"--bogus"},
       2,
       {},
       {"Unknown option 'bogus'.", " --help for usage."}},
      {"an unknown option in Japanese",
       "ja_JP.UTF-8",
       {"--bogus"},
       2,
       {},
       {"'bogus' は未知のオプションです。", " --help で表示されます。"}},
  };
  // No language chosen in the settings: the locale decides.
  const QTemporaryDir settings;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings.path());
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":99999"));
  for (const char* variable : {"WAYLAND_DISPLAY", "LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
    environment.remove(QString::fromLatin1(variable));
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    environment.insert(QStringLiteral("LANG"), QString::fromLatin1(c.lang));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TINTFOLIO_EDITOR_PROGRAM), c.arguments);
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), c.exitCode);
    const QString output = QString::fromUtf8(program.readAllStandardOutput());
    const QString error = QString::fromUtf8(program.readAllStandardError());
    for (const char* part : c.outputParts) {
      EXPECT_TRUE(output.contains(QString::fromUtf8(part))) << output.toStdString();
    }
    for (const char* part : c.errorParts) {
      EXPECT_TRUE(error.contains(QString::fromUtf8(part))) << error.toStdString();
    }
  }
}

}  // namespace
}  // namespace tintfolio
