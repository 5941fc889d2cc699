#include "base/file_format_names.h"

#include "base/message_language.h"

namespace tintfolio {

std::string DialogNameInMessageLanguage(const FileFormatName& format) {
  return Localized(format.dialogName, format.englishDialogName);
}

}  // namespace tintfolio
