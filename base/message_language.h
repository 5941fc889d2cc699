#pragma once

#include <string>
#include <string_view>

namespace tintfolio {

// The language of the messages the core writes: errors and the reports of an import. Japanese
// until a program chooses: the editor sets the language of its window, the command line the
// one of the user's locale. One language holds for the whole process.
enum class MessageLanguage { kJapanese, kEnglish };

// The language of the user's environment, the one rule for the editor and the command line: the
// first of the user's languages that is Japanese or English. They are the entries of
// `languageList` (LANGUAGE: names separated by colons, empty ones passed over), then `locale`
// (LC_ALL, else LC_MESSAGES, else LANG). None of the two, or the C or POSIX locale, gives
// Japanese. A name counts by its language part: "en", "en_GB.UTF-8", "en-US".
MessageLanguage LanguageOfUserLanguages(std::string_view languageList, std::string_view locale);

// LanguageOfUserLanguages of this process's environment variables.
MessageLanguage LanguageOfEnvironment();

MessageLanguage CurrentMessageLanguage();
void SetMessageLanguage(MessageLanguage language);

// Whichever of the two texts is in the current language. A message is written with both side by
// side, so that one place shows what it says in each language.
std::string Localized(std::string japanese, std::string english);

// `text` in double quotes, as messages name a file, a field or a name in either language.
std::string InQuotes(std::string_view text);

// What the C library says error number `errorNumber` means, in the current language where the
// system has its translations and its locale, otherwise as the C library says it by default.
std::string SystemReason(int errorNumber);

}  // namespace tintfolio
