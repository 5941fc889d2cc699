#include "editor/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <array>

#include "editor/shared/dialog_files.h"

namespace tintfolio {
namespace {

struct WindowSystemOption {
  const char* name;
  bool takesValue;
};

// The options QApplication reads and removes itself; the parser only has to know them.
constexpr std::array<WindowSystemOption, 13> kWindowSystemOptions{{
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"display", true},
    {"geometry", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"style", true},
    {"stylesheet", true},
    {"reverse", false},
}};

// The texts of the command line, translated in their own context.
class CommandLineTexts {
  Q_DECLARE_TR_FUNCTIONS(tintfolio::CommandLine)
};

void AddWindowSystemOptions(QCommandLineParser& parser) {
  for (const WindowSystemOption& option : kWindowSystemOptions) {
    QCommandLineOption hidden(QString::fromLatin1(option.name));
    if (option.takesValue) hidden.setValueName(QStringLiteral("value"));
    hidden.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(hidden);
  }
}

QString VersionText() { return QStringLiteral("Tintfolio " TINTFOLIO_VERSION "\n"); }

// The usage line ("Usage: PROGRAM [options] [palette]" in any language) names the program by
// its file name, whether Qt took the name from an application object or from the arguments.
QString HelpText(const QCommandLineParser& parser, const QString& program) {
  QString text = parser.helpText();
  const qsizetype nameStart = text.indexOf(QStringLiteral(": ")) + 2;
  const qsizetype nameEnd = text.indexOf(QLatin1Char(' '), nameStart);
  if (nameStart >= 2 && nameEnd > nameStart && nameEnd < text.indexOf(QLatin1Char('\n'))) {
    text.replace(nameStart, nameEnd - nameStart, QFileInfo(program).fileName());
  }
  return text;
}

}  // namespace

QStringList EditorArguments(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(PathText(argv[i]));
  return arguments;
}

EditorRequest ParseEditorArguments(const QStringList& arguments) {
  QCommandLineParser parser;
  // Qt's own options are single-dash words; "-h" and "-v" stay short options all the same.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(
      CommandLineTexts::tr("イラストのための三階調カラーパレットエディタ"));
  // Our own help and version options: Qt's describe themselves in fewer languages than we have.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                CommandLineTexts::tr("使い方を表示して終了する"));
  QCommandLineOption helpAll(QStringLiteral("help-all"));
  helpAll.setFlags(QCommandLineOption::HiddenFromHelp);
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   CommandLineTexts::tr("バージョンを表示して終了する"));
  parser.addOptions({help, helpAll, version});
  parser.addPositionalArgument(QStringLiteral("palette"),
                               CommandLineTexts::tr("開くパレットファイル"),
                               QStringLiteral("[palette]"));
  AddWindowSystemOptions(parser);

  const QString program = arguments.value(0);
  if (!parser.parse(arguments)) {
    return {EditorRequest::Action::kRefuse,
            parser.errorText() + QLatin1Char('\n') +
                CommandLineTexts::tr("使い方は %1 --help で表示されます。").arg(program) +
                QLatin1Char('\n'),
            {}};
  }
  if (parser.isSet(help) || parser.isSet(helpAll)) {
    return {EditorRequest::Action::kPrintAndExit, HelpText(parser, program), {}};
  }
  if (parser.isSet(version)) return {EditorRequest::Action::kPrintAndExit, VersionText(), {}};
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    return {EditorRequest::Action::kRefuse,
            CommandLineTexts::tr("開けるパレットファイルは一つだけです。") + QLatin1Char('\n'),
            {}};
  }
  return {EditorRequest::Action::kRunWindow, {}, files.value(0)};
}

}  // namespace tintfolio
