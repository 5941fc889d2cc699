#pragma once

#include <QString>
#include <QStringList>

namespace tintfolio {

// The language of the interface: the user's choice, kept in the settings, or else the system's.
// Japanese is the language the texts are written in; English is a translation. Qt's own texts
// (dialog buttons, context menus) follow in the same language.
class Language {
 public:
  enum class Choice { kAutomatic, kJapanese, kEnglish };

  // The choice kept in the settings; kAutomatic when none was made.
  static Choice Chosen();
  // Keeps `choice` and puts it into effect at once: every window gets a LanguageChange event.
  static void Choose(Choice choice);
  // Puts the kept choice into effect; the program does this before it builds its window.
  static void ApplyChosen();
  // "ja" or "en". kAutomatic takes the first of the system's UI languages (as
  // QLocale::uiLanguages() lists them) that we have; none, or only others, gives Japanese.
  static QString Resolve(Choice choice, const QStringList& uiLanguages);

 private:
  static void Apply(const QString& language);
};

}  // namespace tintfolio
