#pragma once

#include <string>

#include "export/swatch_sequence.h"

namespace tintfolio {

// The swatches of tests/support/worked_examples.h's one colour set.
inline SwatchSequence ExampleSwatches() {
  return {{255, 128, 0, "a:A"}, {128, 64, 0, "a:B"}, {64, 32, 0, "a:C"}};
}

// UTF-16 units as the swatch files store them, most significant byte first.
inline std::string BigEndianUnits(const std::u16string& units) {
  std::string bytes;
  for (const char16_t unit : units) {
    bytes.push_back(static_cast<char>(unit >> 8));
    bytes.push_back(static_cast<char>(unit & 0xFF));
  }
  return bytes;
}

// Names that test the cut to 127 units, each with the units that must remain.
struct LongNameCase {
  const char* name;
  std::string swatchName;
  std::u16string units;
};

inline std::vector<LongNameCase> LongNameCases() {
  std::string kanji;
  for (int i = 0; i < 130; ++i) kanji += "\x94\xA7";
  return {
      {"125 characters and a suffix fit", std::string(125, 'n') + ":A",
       std::u16string(125, u'n') + u":A"},
      {"126 characters lose one of their own, not the suffix", std::string(126, 'n') + ":B",
       std::u16string(125, u'n') + u":B"},
      {"a double-byte character is one unit", kanji + ":C", std::u16string(125, u'肌') + u":C"},
      {"a name without a suffix is cut at its end", std::string(130, 'n'),
       std::u16string(127, u'n')},
  };
}

}  // namespace tintfolio
