#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace tintfolio {

// The lines of a text file. A line ends at CR LF, LF or CR; a last line without an end counts.
std::vector<std::string_view> SplitLines(std::string_view bytes);

// Without the blanks (spaces and tabs) at both ends.
std::string_view TrimBlanks(std::string_view text);

bool IsBlank(char c);

// A channel level written in decimal: digits only (no sign), 0 to 255.
std::optional<int> ParseLevel(std::string_view word);

}  // namespace tintfolio
