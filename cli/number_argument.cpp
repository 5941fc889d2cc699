#include "cli/number_argument.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "base/message_language.h"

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
      if (ParseFloat(word)) return {};
      return Localized("'" + word + "' は数ではありません", "'" + word + "' is not a number");
    },
    "NUMBER", "NUMBER");

std::string OutOfRangeReason(const std::string& word, int lowest, int highest) {
  const std::optional<float> number = ParseFloat(word);
  if (number && *number >= static_cast<float>(lowest) && *number <= static_cast<float>(highest)) {
    return {};
  }
  const std::string quoted = "'" + word + "'";
  const std::string from = std::to_string(lowest);
  const std::string to = std::to_string(highest);
  return Localized(quoted + " は " + from + " から " + to + " までの数ではありません",
                   quoted + " is not a number from " + from + " to " + to);
}

CLI::Validator NumberArgumentFrom(int lowest, int highest) {
  const std::string range = std::to_string(lowest) + " - " + std::to_string(highest);
  return CLI::Validator(
      [lowest, highest](std::string& word) { return OutOfRangeReason(word, lowest, highest); },
      "NUMBER in [" + range + "]", "NUMBER_IN_RANGE");
}

CLI::Validator WholeNumberArgumentFrom(int lowest, int highest) {
  const std::string range = std::to_string(lowest) + " - " + std::to_string(highest);
  return CLI::Validator(
      [lowest, highest](std::string& word) -> std::string {
        int number = 0;
        const char* last = word.data() + word.size();
        const auto [end, error] = std::from_chars(word.data(), last, number);
        if (error == std::errc{} && end == last && number >= lowest && number <= highest) {
          return {};
        }
        const std::string quoted = "'" + word + "'";
        const std::string from = std::to_string(lowest);
        const std::string to = std::to_string(highest);
        return Localized(quoted + " は " + from + " から " + to + " までの整数ではありません",
                         quoted + " is not a whole number from " + from + " to " + to);
      },
      "INTEGER in [" + range + "]", "INTEGER_IN_RANGE");
}

float ToFloat(const std::string& word) { return *ParseFloat(word); }

}  // namespace tintfolio
