#pragma once

#include <string>

namespace tintfolio {

// Whether the C library can give its messages in Japanese here: it needs its translations
// (libc-l10n) and a Japanese locale, which bootstrap both sets up.
bool HasJapaneseSystemMessages();

// The reason a Japanese message gives for error number `errorNumber`: `japanese`, the C
// library's own Japanese text, where the system has it, otherwise the untranslated one.
std::string JapaneseReason(int errorNumber, const std::string& japanese);

}  // namespace tintfolio
