#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace tintfolio {

// Accepts a decimal number (optionally signed, with fraction and exponent) and nothing else.
extern const CLI::Validator kNumberArgument;

// The nearest 32-bit float to a word that kNumberArgument accepted.
float ToFloat(const std::string& word);

}  // namespace tintfolio
