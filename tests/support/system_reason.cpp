/*
 * Lets tests expect the system's error text in whichever language this machine can give it.
 */
#include "tests/support/system_reason.h"

#include <locale.h>
#include <string.h>

#include <cerrno>
#include <system_error>

namespace tintfolio {

bool HasJapaneseSystemMessages() {
  const locale_t japanese =
      ::newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, "ja_JP.UTF-8", static_cast<locale_t>(nullptr));
  if (japanese == static_cast<locale_t>(nullptr)) return false;
  const std::string reason = ::strerror_l(ENOENT, japanese);
  ::freelocale(japanese);
  // A locale can load without its translations; strerror_l then still gives the English text, so
  // the text itself is compared.
  return reason != "No such file or directory";
}

std::string JapaneseReason(int errorNumber, const std::string& japanese) {
  return HasJapaneseSystemMessages() ? japanese : std::generic_category().message(errorNumber);
}

}  // namespace tintfolio
