#pragma once

#include <string>
#include <string_view>

namespace tintfolio {

// UTF-8 text safe to print on a terminal: control characters, which a terminal would take as
// commands (retitling or clearing it), are written as escapes, C0 and DEL as "\x1b", C1 as
// "\u009b". Everything else is left as it is.
std::string EscapeControls(std::string_view text);

}  // namespace tintfolio
