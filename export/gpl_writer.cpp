#include "export/gpl_writer.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "base/cp932.h"

namespace tintfolio {
namespace {

// A line break inside a name would end the line early and break the file for its readers.
std::string OnOneLine(std::string text) {
  std::ranges::replace_if(
      text, [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return text;
}

std::string SwatchLine(const Swatch& swatch) {
  std::array<char, sizeof("255 255 255\t")> levels{};
  std::snprintf(levels.data(), levels.size(), "%3d %3d %3d\t", swatch.r, swatch.g, swatch.b);
  return std::string(levels.data()) + OnOneLine(Cp932ToUtf8(swatch.name)) + "\n";
}

}  // namespace

std::string WriteGplFile(const SwatchSequence& swatches, std::string_view paletteName) {
  std::string bytes =
      "GIMP Palette\nName: " + OnOneLine(std::string(paletteName)) + "\nColumns: 3\n#\n";
  for (const Swatch& swatch : swatches) bytes += SwatchLine(swatch);
  return bytes;
}

}  // namespace tintfolio
