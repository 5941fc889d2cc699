#pragma once

#include <QString>
#include <QStringList>

#include "base/message_language.h"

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
  // "ja" or "en". kAutomatic takes the language of the environment, by the rule the command line
  // follows too (LanguageOfEnvironment).
  static QString Resolve(Choice choice, MessageLanguage environment);

 private:
  static void Apply(const QString& language);
};

}  // namespace tintfolio
