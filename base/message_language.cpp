#include "base/message_language.h"

#include <locale.h>
#include <string.h>

#include <atomic>
#include <cstdlib>
#include <optional>
#include <system_error>

namespace tintfolio {
namespace {

std::atomic<MessageLanguage> currentLanguage{MessageLanguage::kJapanese};

// The C library translates its messages into the character set of LC_CTYPE, so the locale takes
// both. The plain C locale gives the untranslated English texts, whatever LANGUAGE says.
locale_t MessagesLocale(const char* name) {
  return ::newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, name, static_cast<locale_t>(nullptr));
}

// Made once and kept for the life of the process; null where the system lacks the locale.
locale_t LocaleOf(MessageLanguage language) {
  static const locale_t japanese = MessagesLocale("ja_JP.UTF-8");
  static const locale_t english = MessagesLocale("C");
  return language == MessageLanguage::kJapanese ? japanese : english;
}

std::string_view Variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string_view() : std::string_view(value);
}

std::string_view LanguagePart(std::string_view name) {
  return name.substr(0, name.find_first_of("_.@-"));
}

std::optional<MessageLanguage> LanguageNamed(std::string_view name) {
  const std::string_view language = LanguagePart(name);
  if (language == "ja") return MessageLanguage::kJapanese;
  if (language == "en") return MessageLanguage::kEnglish;
  return std::nullopt;
}

}  // namespace

MessageLanguage LanguageOfUserLanguages(std::string_view languageList, std::string_view locale) {
  while (!languageList.empty()) {
    const std::size_t colon = languageList.find(':');
    if (const auto language = LanguageNamed(languageList.substr(0, colon))) return *language;
    languageList = colon == std::string_view::npos ? "" : languageList.substr(colon + 1);
  }
  return LanguageNamed(locale).value_or(MessageLanguage::kJapanese);
}

MessageLanguage LanguageOfEnvironment() {
  std::string_view locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = Variable(name);
    if (!locale.empty()) break;
  }
  return LanguageOfUserLanguages(Variable("LANGUAGE"), locale);
}

MessageLanguage CurrentMessageLanguage() { return currentLanguage.load(); }

void SetMessageLanguage(MessageLanguage language) { currentLanguage.store(language); }

std::string Localized(std::string japanese, std::string english) {
  return CurrentMessageLanguage() == MessageLanguage::kJapanese ? std::move(japanese)
                                                                : std::move(english);
}

// Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about "\"" + std::string.
std::string InQuotes(std::string_view text) {
  std::string quoted = "\"";
  quoted += text;
  quoted += '"';
  return quoted;
}

std::string SystemReason(int errorNumber) {
  const locale_t locale = LocaleOf(CurrentMessageLanguage());
  if (locale == static_cast<locale_t>(nullptr)) {
    return std::generic_category().message(errorNumber);
  }
  return ::strerror_l(errorNumber, locale);
}

}  // namespace tintfolio
