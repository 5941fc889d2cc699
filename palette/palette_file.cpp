#include "palette/palette_file.h"

#include <algorithm>
#include <array>
#include <optional>

#include "base/errors.h"
#include "base/file_io.h"
#include "base/message_language.h"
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

// Hands out the lines of a text one by one, each without its CR LF, LF or CR.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : rest_(text) {}

  // find_first_of would look each byte up in the set of breaks with a call of its own.
  std::optional<std::string_view> Next() {
    if (rest_.empty()) return std::nullopt;
    const auto end =
        static_cast<std::size_t>(std::ranges::find_if(rest_, IsLineBreak) - rest_.begin());
    const std::string_view line = rest_.substr(0, end);
    const std::size_t breakLength =
        end == rest_.size() ? 0 : (rest_.substr(end).starts_with(kLineEnd) ? 2 : 1);
    rest_.remove_prefix(end + breakLength);
    ++number_;
    return line;
  }

  // The number of the line Next handed out last, counting from 1.
  std::size_t number() const { return number_; }

 private:
  std::string_view rest_;
  std::size_t number_ = 0;
};

NotPaletteError NotPalette(const std::string& source, const std::string& reason) {
  if (source.empty()) {
    return NotPaletteError(Localized("パレットではありません。", "Not a palette: ") + reason);
  }
  return NotPaletteError(Localized("ファイル \"" + source + "\" はパレットではありません。",
                                   "The file \"" + source + "\" is not a palette: ") +
                         reason);
}

// The number of the line that holds the byte at `offset`.
std::size_t LineHolding(std::string_view text, std::size_t offset) {
  LineReader lines(text.substr(0, offset));
  while (lines.Next()) continue;
  const bool startsALine = offset == 0 || IsLineBreak(text[offset - 1]);
  return lines.number() + (startsALine ? 1 : 0);
}

// The text before the first NUL byte. A NUL that only NUL bytes follow is padding and ends the
// file; one with text after it would silently cut that text off, so the file is refused.
std::string_view TextBeforeNul(std::string_view bytes, const std::string& source) {
  const std::size_t nul = bytes.find('\0');
  if (nul == std::string_view::npos) return bytes;
  if (bytes.find_first_not_of('\0', nul) != std::string_view::npos) {
    const std::string line = std::to_string(LineHolding(bytes, nul));
    throw NotPalette(source, Localized(line + " 行目に NUL バイトがあります。",
                                       "line " + line + " holds a NUL byte."));
  }
  return bytes.substr(0, nul);
}

// A list line is any line after the header that is not blank.
bool IsListLine(const LineReader& lines, std::string_view trimmed) {
  return lines.number() > kHeaderLines && !trimmed.empty();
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
                         std::string(kSlotLineName), slot.lightness});
}

SchemeSlot SlotFrom(std::string_view line, std::size_t number, const std::string& source) {
  try {
    const ColorSet set = ParseColorSet(line);
    return {set.surfaceColor, set.shadowColor, set.shadeColor, set.params, set.lightness};
  } catch (const ConversionError& error) {
    const std::string line = std::to_string(number);
    throw NotPalette(source,
                     Localized(line + " 行目の ", "line " + line + ", ") + FieldErrorDetail(error));
  }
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

// The lines are taken one at a time, so that blank ones cost no memory.
PaletteFile ReadPaletteFile(std::string_view bytes, const std::string& source) {
  LineReader lines(TextBeforeNul(bytes, source));
  std::array<std::string_view, kHeaderLines> header;
  for (std::string_view& headerLine : header) {
    const std::optional<std::string_view> line = lines.Next();
    if (!line) {
      const std::string needed = std::to_string(kHeaderLines);
      const std::string found = std::to_string(lines.number());
      throw NotPalette(
          source, Localized(needed + " 行以上が必要ですが、" + found + " 行しかありません。",
                            "it needs at least " + needed + " lines but has only " + found + "."));
    }
    headerLine = *line;
  }
  PaletteFile palette;
  palette.background = BackgroundFrom(header[0]);
  for (std::size_t slot = 0; slot < palette.schemeSlots.size(); ++slot) {
    palette.schemeSlots[slot] = SlotFrom(header[1 + slot], 2 + slot, source);
  }
  while (const std::optional<std::string_view> line = lines.Next()) {
    const std::string_view item = TrimBlanks(*line);
    if (IsListLine(lines, item)) palette.lines.emplace_back(item);
  }
  return palette;
}

std::vector<std::size_t> ListLineNumbers(std::string_view bytes) {
  LineReader lines(bytes.substr(0, bytes.find('\0')));
  std::vector<std::size_t> numbers;
  while (const std::optional<std::string_view> line = lines.Next()) {
    if (IsListLine(lines, TrimBlanks(*line))) numbers.push_back(lines.number());
  }
  return numbers;
}

PaletteFile OpenPaletteFile(const std::filesystem::path& path) {
  return ReadPaletteFile(ReadWholeFile(path), FullPath(path));
}

}  // namespace tintfolio
