#include "editor/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <array>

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

QString Translated(const char* text) {
  return QCoreApplication::translate("tintfolio::CommandLine", text);
}

void AddWindowSystemOptions(QCommandLineParser& parser) {
  for (const WindowSystemOption& option : kWindowSystemOptions) {
    QCommandLineOption hidden(QString::fromLatin1(option.name));
    if (option.takesValue) hidden.setValueName(QStringLiteral("value"));
    hidden.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(hidden);
  }
}

QString VersionText() { return QStringLiteral("Tintfolio " TINTFOLIO_VERSION "\n"); }

// The usage line names the program as it was started, with or without an application object.
QString HelpText(const QCommandLineParser& parser, const QString& program) {
  QString text = parser.helpText();
  const QString usage = QStringLiteral("Usage: ");
  const qsizetype nameEnd = text.indexOf(QStringLiteral(" [options]"));
  if (text.startsWith(usage) && nameEnd > 0) {
    text.replace(usage.size(), nameEnd - usage.size(), QFileInfo(program).fileName());
  }
  return text;
}

}  // namespace

EditorRequest ParseEditorArguments(const QStringList& arguments) {
  QCommandLineParser parser;
  // Qt's own options are single-dash words; "-h" and "-v" stay short options all the same.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(Translated("イラストのための三階調カラーパレットエディタ"));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  parser.addPositionalArgument(QStringLiteral("palette"), Translated("開くパレットファイル"),
                               QStringLiteral("[palette]"));
  AddWindowSystemOptions(parser);

  const QString program = arguments.value(0);
  if (!parser.parse(arguments)) {
    return {EditorRequest::Action::kRefuse,
            parser.errorText() + QLatin1Char('\n') +
                Translated("使い方は %1 --help で表示されます。").arg(program) + QLatin1Char('\n'),
            {}};
  }
  if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
    return {EditorRequest::Action::kPrintAndExit, HelpText(parser, program), {}};
  }
  if (parser.isSet(version)) return {EditorRequest::Action::kPrintAndExit, VersionText(), {}};
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    return {EditorRequest::Action::kRefuse,
            Translated("開けるパレットファイルは一つだけです。") + QLatin1Char('\n'),
            {}};
  }
  return {EditorRequest::Action::kRunWindow, {}, files.value(0)};
}

}  // namespace tintfolio
