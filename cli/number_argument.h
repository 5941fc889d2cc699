#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace tintfolio {

// Accepts a finite decimal number (with one optional sign, a fraction and an exponent) that a
// 32-bit float can hold, and nothing else.
extern const CLI::Validator kNumberArgument;

// What kNumberArgument accepts, from `lowest` to `highest`.
CLI::Validator NumberArgumentFrom(int lowest, int highest);

// Accepts a whole decimal number from `lowest` to `highest`, with no sign but '-', and nothing
// else.
CLI::Validator WholeNumberArgumentFrom(int lowest, int highest);
// Why NumberArgumentFrom(lowest, highest) refuses `word`; empty when it accepts it.
std::string OutOfRangeReason(const std::string& word, int lowest, int highest);

// The nearest 32-bit float to a word that kNumberArgument accepted.
float ToFloat(const std::string& word);

}  // namespace tintfolio
