#include "cli/number_argument.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace tintfolio {
namespace {

std::optional<float> ParseFloat(const std::string& word) {
  // from_chars takes no leading '+', which people do write for offsets; a second sign after it
  // makes no number.
  const char* first = word.data();
  const char* last = word.data() + word.size();
  if (first != last && *first == '+') {
    ++first;
    if (first != last && *first == '-') return std::nullopt;
  }
  float value = 0;
  const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
  if (error != std::errc{} || end != last || first == last || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

const CLI::Validator kNumberArgument(
    [](std::string& word) -> std::string {
      return ParseFloat(word) ? std::string{} : "'" + word + "' is not a number";
    },
    "NUMBER", "NUMBER");

float ToFloat(const std::string& word) { return *ParseFloat(word); }

}  // namespace tintfolio
