#include "import/gpl_reader.h"

#include <algorithm>
#include <cctype>

#include "base/message_language.h"
#include "import/damaged_file.h"
#include "import/text_lines.h"
#include "import/unicode_text.h"

namespace tintfolio {
namespace {

constexpr std::string_view kSignature = "GIMP Palette";

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::ranges::equal(text.substr(0, prefix.size()), prefix, [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) ==
                  std::tolower(static_cast<unsigned char>(b));
         });
}

// The first blank-separated word of `text`, taken off it.
std::string_view TakeWord(std::string_view& text) {
  text = TrimBlanks(text);
  const auto end = std::ranges::find_if(text, IsBlank);
  const std::string_view word = text.substr(0, static_cast<std::size_t>(end - text.begin()));
  text.remove_prefix(word.size());
  return word;
}

// Writers end the blanks between the levels and the name with a tab (some align names with
// several), so spaces after the last tab of those blanks belong to the name; without a tab
// there, the name starts at the first character that is no blank.
std::string_view NameAfterLevels(std::string_view rest) {
  const std::size_t blanks = std::min(rest.find_first_not_of(" \t"), rest.size());
  const std::size_t lastTab = rest.substr(0, blanks).rfind('\t');
  rest.remove_prefix(lastTab == std::string_view::npos ? blanks : lastTab + 1);
  while (!rest.empty() && IsBlank(rest.back())) rest.remove_suffix(1);
  return rest;
}

class GplReader {
 public:
  explicit GplReader(const std::string& fileName) : fileName_(fileName) {}

  SwatchList Read(std::string_view bytes) {
    TextLines lines(WithoutByteOrderMark(bytes), fileName_);
    const std::optional<std::string_view> first = lines.Next();
    if (!first || TrimBlanks(*first) != kSignature) {
      throw DamagedFile(
          fileName_, LinePlace(1),
          Localized("GIMP パレットではありません (1 行目が \"GIMP Palette\" ではありません)",
                    "not a GIMP palette (line 1 is not \"GIMP Palette\")"));
    }
    SwatchList list;
    while (const std::optional<std::string_view> line = lines.Next()) {
      ReadLine(TrimBlanks(*line), lines.number(), list);
    }
    return list;
  }

 private:
  void ReadLine(std::string_view line, std::size_t lineNumber, SwatchList& list) {
    if (line.empty() || line.starts_with('#')) return;
    if (StartsWithIgnoringCase(line, "Name:") || StartsWithIgnoringCase(line, "Columns:")) return;
    if (StartsWithIgnoringCase(line, "Channels:")) return ReadChannels(line, lineNumber);
    AddSwatch(list, ReadColor(line, lineNumber), fileName_);
  }

  void ReadChannels(std::string_view line, std::size_t lineNumber) {
    const std::string_view channels = TrimBlanks(line.substr(std::string_view("Channels:").size()));
    if (channels != "RGB" && channels != "RGBA") {
      throw DamagedFile(fileName_, LinePlace(lineNumber),
                        Localized("チャンネルは RGB か RGBA でなければなりません: ",
                                  "the channels must be RGB or RGBA: ") +
                            Excerpt(ValidUtf8(channels)));
    }
    hasAlpha_ = channels == "RGBA";
  }

  ImportedSwatch ReadColor(std::string_view line, std::size_t lineNumber) {
    ImportedSwatch swatch;
    swatch.r = Level(TakeWord(line), lineNumber);
    swatch.g = Level(TakeWord(line), lineNumber);
    swatch.b = Level(TakeWord(line), lineNumber);
    if (hasAlpha_) Level(TakeWord(line), lineNumber);
    swatch.name = ValidUtf8(NameAfterLevels(line));
    return swatch;
  }

  std::uint8_t Level(std::string_view word, std::size_t lineNumber) const {
    const std::optional<int> level = ParseLevel(word);
    if (!level) {
      throw DamagedFile(fileName_, LinePlace(lineNumber), NotALevel(Excerpt(ValidUtf8(word))));
    }
    return static_cast<std::uint8_t>(*level);
  }

  const std::string& fileName_;
  bool hasAlpha_ = false;
};

}  // namespace

SwatchList ReadGplFile(std::string_view bytes, const std::string& fileName) {
  return GplReader(fileName).Read(bytes);
}

}  // namespace tintfolio
