#include "color/color_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

namespace tintfolio {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Only letters have another case: "(" and other bytes must match as they are.
bool StartsWithNoCase(std::string_view text, std::string_view lowerCasePrefix) {
  if (text.size() < lowerCasePrefix.size()) return false;
  for (std::size_t i = 0; i < lowerCasePrefix.size(); ++i) {
    const char c = text[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != lowerCasePrefix[i]) {
      return false;
    }
  }
  return true;
}

// Digits only: from_chars would take a minus sign, and a level has none.
std::optional<int> Number(std::string_view text, int base) {
  if (text.starts_with('-')) return std::nullopt;
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, base);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<TColor> ParseHex(std::string_view digits) {
  if (digits.size() != 6) return std::nullopt;
  std::array<int, 3> levels{};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string_view pair = digits.substr(i * 2, 2);
    const std::optional<int> level = Number(pair, 16);
    if (!level) return std::nullopt;
    levels[i] = *level;
  }
  return MakeColor(levels[0], levels[1], levels[2]);
}

std::optional<TColor> ParseRgbFunction(std::string_view text) {
  if (!StartsWithNoCase(text, "rgb(") || text.back() != ')') return std::nullopt;
  std::string_view rest = text.substr(4, text.size() - 5);
  std::array<int, 3> levels{};
  for (std::size_t i = 0; i < 3; ++i) {
    const std::size_t comma = rest.find(',');
    if ((comma == std::string_view::npos) != (i == 2)) return std::nullopt;
    const std::optional<int> level = Number(Trimmed(rest.substr(0, comma)), 10);
    if (!level || *level < 0 || *level > 255) return std::nullopt;
    levels[i] = *level;
    if (comma != std::string_view::npos) rest = rest.substr(comma + 1);
  }
  return MakeColor(levels[0], levels[1], levels[2]);
}

std::optional<TColor> ParseOneColor(std::string_view text) {
  text = Trimmed(text);
  if (text.empty()) return std::nullopt;
  if (text.front() == '#') return ParseHex(text.substr(1));
  if (text.size() == 6) return ParseHex(text);
  return ParseRgbFunction(text);
}

}  // namespace

std::string HexColorText(TColor color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", RedOf(color), GreenOf(color), BlueOf(color));
  return text;
}

std::optional<TColor> ParseColorText(std::string_view text) {
  std::optional<TColor> first;
  for (std::string_view rest = Trimmed(text); !rest.empty();) {
    const std::size_t end = std::min(rest.find_first_of("\r\n"), rest.size());
    const std::optional<TColor> color = ParseOneColor(rest.substr(0, end));
    if (!color) return std::nullopt;
    if (!first) first = color;
    rest = Trimmed(rest.substr(end));
  }
  return first;
}

}  // namespace tintfolio
