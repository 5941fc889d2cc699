#include "editor/platform/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "base/message_language.h"
#include "editor/platform/settings.h"

namespace tintfolio {
namespace {

constexpr const char* kJapanese = "ja";
constexpr const char* kEnglish = "en";

// Ours from the program's resources, Qt's from the system's translations folder.
constexpr const char* kOwnTranslator = "tintfolioTranslator";
constexpr const char* kQtTranslator = "qtTranslator";

QString SettingOf(Language::Choice choice) {
  switch (choice) {
    case Language::Choice::kJapanese:
      return QLatin1String(kJapanese);
    case Language::Choice::kEnglish:
      return QLatin1String(kEnglish);
    case Language::Choice::kAutomatic:
      break;
  }
  return {};
}

// The translator of that name, made once as a child of the application so that it lives as
// long as the application does.
QTranslator* Translator(const char* name) {
  QCoreApplication* application = QCoreApplication::instance();
  auto* translator = application->findChild<QTranslator*>(QLatin1String(name));
  if (translator) return translator;
  translator = new QTranslator(application);
  translator->setObjectName(QLatin1String(name));
  return translator;
}

// A translator that loaded nothing stays out: the texts keep their source language.
void Install(const char* name, const QString& file, const QString& folder) {
  QTranslator* translator = Translator(name);
  QCoreApplication::removeTranslator(translator);
  if (translator->load(file, folder)) QCoreApplication::installTranslator(translator);
}

}  // namespace

Language::Choice Language::Chosen() {
  const QString setting = Read(settings::kLanguage);
  if (setting == QLatin1String(kJapanese)) return Choice::kJapanese;
  if (setting == QLatin1String(kEnglish)) return Choice::kEnglish;
  return Choice::kAutomatic;
}

void Language::Choose(Choice choice) {
  if (choice == Choice::kAutomatic) {
    Forget(settings::kLanguage);
  } else {
    Write(settings::kLanguage, SettingOf(choice));
  }
  ApplyChosen();
}

void Language::ApplyChosen() { Apply(Resolve(Chosen(), LanguageOfEnvironment())); }

QString Language::Resolve(Choice choice, MessageLanguage environment) {
  if (choice != Choice::kAutomatic) return SettingOf(choice);
  return QLatin1String(environment == MessageLanguage::kEnglish ? kEnglish : kJapanese);
}

void Language::Apply(const QString& language) {
  SetMessageLanguage(language == QLatin1String(kEnglish) ? MessageLanguage::kEnglish
                                                         : MessageLanguage::kJapanese);
  Install(kOwnTranslator, QStringLiteral("tintfolio_") + language, QStringLiteral(":/i18n"));
  Install(kQtTranslator, QStringLiteral("qtbase_") + language,
          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace tintfolio
