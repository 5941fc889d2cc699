#include "export/colors_writer.h"

#include <cstdint>

#include "base/cp932.h"
#include "export/swatch_limits.h"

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

// The longest start of the name within `most` bytes that does not end inside a two-byte
// character.
std::string_view NameStart(std::string_view name, std::size_t most) {
  std::size_t kept = 0;
  while (kept < name.size()) {
    const std::size_t next =
        kept + (IsCp932LeadByte(static_cast<unsigned char>(name[kept])) ? 2 : 1);
    if (next > most) break;
    kept = next;
  }
  return name.substr(0, kept);
}

// The name within the limit, in two parts: a long one is cut before its tone ending, which
// stays.
struct CutName {
  explicit CutName(std::string_view name) : start(name) {
    if (name.size() <= kMaxNameBytes) return;
    ending = ToneEnding(name);
    start = NameStart(name.substr(0, name.size() - ending.size()), kMaxNameBytes - ending.size());
  }
  std::size_t size() const { return start.size() + ending.size(); }

  std::string_view start;
  std::string_view ending;
};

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
  const CutName name(swatch.name);
  bytes += name.start;
  bytes += name.ending;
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
