#include "cli/color_argument.h"

#include <string>

#include "base/message_language.h"
#include "color/color_text.h"

namespace tintfolio {

const CLI::Validator kColorArgument(
    [](std::string& word) -> std::string {
      if (ParseColorText(word)) return {};
      const std::string quoted = "'" + word + "'";
      return Localized(
          quoted + " は色ではありません: #RRGGBB, RRGGBB, rgb(r, g, b) のいずれかで書きます",
          quoted + " is not a color: write #RRGGBB, RRGGBB or rgb(r, g, b)");
    },
    "COLOR", "COLOR");

}  // namespace tintfolio
