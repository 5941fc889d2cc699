#include "export/gpl_writer.h"

#include <algorithm>
#include <cstdint>

#include "base/cp932.h"

namespace tintfolio {
namespace {

// A line break inside a name would end the line early and break the file for its readers.
std::string OnOneLine(std::string text) {
  std::ranges::replace_if(
      text, [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return text;
}

// Decimal, right-aligned in three places.
void AppendLevel(std::string& bytes, std::uint8_t level) {
  bytes += level >= 100 ? static_cast<char>('0' + level / 100) : ' ';
  bytes += level >= 10 ? static_cast<char>('0' + level / 10 % 10) : ' ';
  bytes += static_cast<char>('0' + level % 10);
}

// Appended piece by piece: formatting and joining strings per swatch took longer than the rest of
// an export together.
void AppendSwatchLine(std::string& bytes, const Swatch& swatch) {
  AppendLevel(bytes, swatch.r);
  bytes += ' ';
  AppendLevel(bytes, swatch.g);
  bytes += ' ';
  AppendLevel(bytes, swatch.b);
  bytes += '\t';
  bytes += OnOneLine(Cp932ToUtf8(swatch.name));
  bytes += '\n';
}

}  // namespace

std::string WriteGplFile(const SwatchSequence& swatches, std::string_view paletteName) {
  std::string bytes =
      "GIMP Palette\nName: " + OnOneLine(std::string(paletteName)) + "\nColumns: 3\n#\n";
  for (const Swatch& swatch : swatches) AppendSwatchLine(bytes, swatch);
  return bytes;
}

}  // namespace tintfolio
