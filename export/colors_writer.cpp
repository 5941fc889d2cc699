#include "export/colors_writer.h"

#include <cstdint>

#include "base/cp932.h"

namespace tintfolio {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
// Readers of this format hold a swatch line in a 256-byte buffer.
constexpr std::size_t kMaxSwatchLine = 255;
constexpr std::size_t kFixedSwatchText = 47;
constexpr std::size_t kMaxNameBytes = kMaxSwatchLine - kFixedSwatchText;

std::string HeaderLines(std::size_t count) {
  std::string lines;
  for (const std::string& line :
       {std::string("ROWS 1"), "COLS " + std::to_string(count), std::string("WIDTH 24"),
        std::string("HEIGHT 24"), std::string("TEXTHEIGHT 0"), std::string("MODIFIED 0"),
        std::string("SPACING 1")}) {
    lines += line;
    lines += kLineEnd;
  }
  return lines;
}

// The longest start of the name within the limit that does not end inside a two-byte character.
std::string_view CutName(std::string_view name) {
  if (name.size() <= kMaxNameBytes) return name;
  std::size_t kept = 0;
  while (kept < name.size()) {
    const std::size_t next =
        kept + (IsCp932LeadByte(static_cast<unsigned char>(name[kept])) ? 2 : 1);
    if (next > kMaxNameBytes) break;
    kept = next;
  }
  return name.substr(0, kept);
}

// Three decimal digits, zeros in front.
void AppendLevel(std::string& bytes, std::uint8_t level) {
  bytes += static_cast<char>('0' + level / 100);
  bytes += static_cast<char>('0' + level / 10 % 10);
  bytes += static_cast<char>('0' + level % 10);
}

// Appended piece by piece: formatting and joining strings per swatch took longer than the rest of
// an export together.
void AppendSwatchLine(std::string& bytes, const Swatch& swatch) {
  bytes += "R: ";
  AppendLevel(bytes, swatch.r);
  bytes += ", G:";
  AppendLevel(bytes, swatch.g);
  bytes += ", B:";
  AppendLevel(bytes, swatch.b);
  bytes += " HV:0.00, SV:0.00, VV:0.00 ";
  bytes += CutName(swatch.name);
  bytes += kLineEnd;
}

}  // namespace

// Room for every line is made at once: a growing file of many thousand lines would be moved
// again and again into fresh memory.
std::string WriteColorsFile(const SwatchSequence& swatches) {
  std::string bytes = HeaderLines(swatches.size());
  std::size_t lineBytes = 0;
  for (const Swatch& swatch : swatches) {
    lineBytes += kFixedSwatchText + CutName(swatch.name).size() + kLineEnd.size();
  }
  bytes.reserve(bytes.size() + lineBytes);
  for (const Swatch& swatch : swatches) AppendSwatchLine(bytes, swatch);
  return bytes;
}

}  // namespace tintfolio
