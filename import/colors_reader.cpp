#include "import/colors_reader.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "base/cp932.h"
#include "base/message_language.h"
#include "import/damaged_file.h"
#include "import/text_lines.h"

namespace tintfolio {
namespace {

constexpr std::array<std::string_view, 7> kHeaderWords = {
    "ROWS", "COLS", "WIDTH", "HEIGHT", "TEXTHEIGHT", "MODIFIED", "SPACING"};

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

bool IsHeaderLine(std::string_view line) {
  for (const std::string_view word : kHeaderWords) {
    if (!line.starts_with(word)) continue;
    const std::string_view number = TrimBlanks(line.substr(word.size()));
    if (!number.empty() && std::ranges::all_of(number, IsDigit)) return true;
  }
  return false;
}

// One colour line, taken apart from the front.
class SwatchLineReader {
 public:
  SwatchLineReader(std::string_view line, const std::string& fileName, std::size_t lineNumber)
      : rest_(line), fileName_(fileName), lineNumber_(lineNumber) {}

  ImportedSwatch Read() {
    ImportedSwatch swatch;
    swatch.r = Level("R:");
    Expect(",");
    swatch.g = Level("G:");
    Expect(",");
    swatch.b = Level("B:");
    SkipVariabilities();
    if (!rest_.empty()) {
      if (rest_.front() != ' ')
        Fail(Localized("色の値のあとに空白がありません", "no blank after the color values"));
      rest_.remove_prefix(1);
    }
    swatch.name = Cp932ToUtf8(rest_);
    return swatch;
  }

 private:
  // "HV:0.00, SV:0.00, VV:0.00": the writer's fixed text, which carries no colour.
  void SkipVariabilities() {
    const std::string_view afterBlank = TrimBlanks(rest_);
    if (!afterBlank.starts_with("HV:")) return;
    rest_ = afterBlank;
    Number("HV:");
    Expect(",");
    Number("SV:");
    Expect(",");
    Number("VV:");
  }

  std::uint8_t Level(std::string_view label) {
    const std::string_view digits = Number(label);
    const std::optional<int> level = ParseLevel(digits);
    if (!level) Fail(NotALevel(Excerpt(Cp932ToUtf8(digits))));
    return static_cast<std::uint8_t>(*level);
  }

  // The word after the label, up to the next blank or comma.
  std::string_view Number(std::string_view label) {
    rest_ = TrimBlanks(rest_);
    if (!rest_.starts_with(label)) Fail(Missing(label));
    rest_ = TrimBlanks(rest_.substr(label.size()));
    const std::size_t length = std::min(rest_.find_first_of(" \t,"), rest_.size());
    const std::string_view number = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return number;
  }

  void Expect(std::string_view separator) {
    if (!rest_.starts_with(separator)) Fail(Missing(separator));
    rest_.remove_prefix(separator.size());
  }

  static std::string Missing(std::string_view text) {
    const std::string quoted = InQuotes(text);
    return Localized(quoted + " がありません", quoted + " is missing");
  }

  [[noreturn]] void Fail(const std::string& reason) const {
    throw DamagedFile(fileName_, LinePlace(lineNumber_), reason);
  }

  std::string_view rest_;
  const std::string& fileName_;
  std::size_t lineNumber_;
};

}  // namespace

SwatchList ReadColorsFile(std::string_view bytes, const std::string& fileName) {
  TextLines lines(bytes, fileName);
  SwatchList list;
  while (const std::optional<std::string_view> line = lines.Next()) {
    if (TrimBlanks(*line).empty() || IsHeaderLine(*line)) continue;
    if (!line->starts_with("R:")) {
      throw DamagedFile(fileName, LinePlace(lines.number()),
                        Localized("Painter カラー設定の行ではありません: ",
                                  "not a line of a Painter color set: ") +
                            Excerpt(Cp932ToUtf8(*line)));
    }
    AddSwatch(list, SwatchLineReader(*line, fileName, lines.number()).Read(), fileName);
  }
  return list;
}

}  // namespace tintfolio
