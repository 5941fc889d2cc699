#include "palette/palette_file.h"

#include <algorithm>

#include "base/file_io.h"
#include "palette/color_set_line.h"

namespace tintfolio {
namespace {

// "パレットカラーセット" in code page 932: a filler that no reader looks at.
constexpr std::string_view kSlotLineName =
    "\x83\x70\x83\x8C\x83\x62\x83\x67\x83\x4A\x83\x89\x81\x5B\x83\x5A\x83\x62\x83\x67";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kHeaderLines = 1 + kSlotCount;
constexpr TColor kWhite = GreyColor(255);

bool IsBlank(char byte) { return static_cast<unsigned char>(byte) <= 0x20; }

std::string_view TrimBlanks(std::string_view line) {
  while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
  while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
  return line;
}

bool IsLineBreak(char byte) { return byte == '\r' || byte == '\n'; }

// find_first_of would look each byte up in the set of breaks with a call of its own.
std::vector<std::string_view> SplitLines(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\0'));
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const auto end =
        static_cast<std::size_t>(std::ranges::find_if(bytes, IsLineBreak) - bytes.begin());
    lines.push_back(bytes.substr(0, end));
    if (end == bytes.size()) break;
    bytes.remove_prefix(end + (bytes.substr(end).starts_with(kLineEnd) ? 2 : 1));
  }
  return lines;
}

// The file keeps the background red-high, the reverse of TColor's byte order.
std::uint32_t BackgroundNumber(TColor background) {
  return static_cast<std::uint32_t>(RedOf(background) << 16 | GreenOf(background) << 8 |
                                    BlueOf(background));
}

TColor BackgroundFrom(std::string_view line) {
  const std::optional<std::uint32_t> number = ParseInteger(line);
  if (!number) return kWhite;
  return MakeColor(static_cast<int>(*number >> 16), static_cast<int>(*number >> 8),
                   static_cast<int>(*number));
}

std::string SlotLine(const SchemeSlot& slot) {
  return FormatColorSet({slot.surfaceColor, slot.shadowColor, slot.shadeColor, slot.params,
                         std::string(kSlotLineName)});
}

SchemeSlot SlotFrom(std::string_view line) {
  const ColorSet set = ParseColorSet(line);
  return {set.surfaceColor, set.shadowColor, set.shadeColor, set.params};
}

}  // namespace

// The list lines are appended as they are, into room made for all of them at once.
std::string WritePaletteFile(const PaletteFile& palette) {
  std::string bytes = std::to_string(BackgroundNumber(palette.background));
  bytes += kLineEnd;
  for (const SchemeSlot& slot : palette.schemeSlots) {
    bytes += SlotLine(slot);
    bytes += kLineEnd;
  }
  std::size_t listBytes = 0;
  for (const std::string& line : palette.lines) listBytes += line.size() + kLineEnd.size();
  bytes.reserve(bytes.size() + listBytes);
  for (const std::string& line : palette.lines) {
    const std::string_view item = TrimBlanks(line);
    if (item.empty()) continue;
    bytes += item;
    bytes += kLineEnd;
  }
  return bytes;
}

std::optional<PaletteFile> ReadPaletteFile(std::string_view bytes) {
  const std::vector<std::string_view> lines = SplitLines(bytes);
  if (lines.size() < kHeaderLines) return std::nullopt;
  PaletteFile palette;
  palette.background = BackgroundFrom(lines[0]);
  for (std::size_t slot = 0; slot < palette.schemeSlots.size(); ++slot) {
    palette.schemeSlots[slot] = SlotFrom(lines[1 + slot]);
  }
  for (std::size_t i = kHeaderLines; i < lines.size(); ++i) {
    const std::string_view item = TrimBlanks(lines[i]);
    if (!item.empty()) palette.lines.emplace_back(item);
  }
  return palette;
}

std::optional<PaletteFile> OpenPaletteFile(const std::filesystem::path& path) {
  return ReadPaletteFile(ReadWholeFile(path));
}

}  // namespace tintfolio
