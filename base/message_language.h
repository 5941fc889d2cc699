#pragma once

#include <string>

namespace tintfolio {

// The language of the messages the core writes: errors and the reports of an import. Japanese
// until a program chooses: the editor sets the language of its window, the command line the
// one of the user's locale. One language holds for the whole process.
enum class MessageLanguage { kJapanese, kEnglish };

MessageLanguage CurrentMessageLanguage();
void SetMessageLanguage(MessageLanguage language);

// Whichever of the two texts is in the current language. A message is written with both side by
// side, so that one place shows what it says in each language.
std::string Localized(std::string japanese, std::string english);

// What the C library says error number `errorNumber` means, in the current language where the
// system has its translations and its locale, otherwise as the C library says it by default.
std::string SystemReason(int errorNumber);

}  // namespace tintfolio
