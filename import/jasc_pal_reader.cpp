#include "import/jasc_pal_reader.h"

#include <algorithm>
#include <charconv>

#include "base/message_language.h"
#include "import/damaged_file.h"
#include "import/text_lines.h"
#include "import/unicode_text.h"

namespace tintfolio {
namespace {

// More colours than any palette of this format holds; a bigger count is a damaged file.
constexpr std::size_t kMaxColors = 65536;

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  while (true) {
    line = TrimBlanks(line);
    if (line.empty()) return words;
    const auto end = std::ranges::find_if(line, IsBlank);
    const auto length = static_cast<std::size_t>(end - line.begin());
    words.push_back(line.substr(0, length));
    line.remove_prefix(length);
  }
}

class JascPalReader {
 public:
  explicit JascPalReader(const std::string& fileName) : fileName_(fileName) {}

  SwatchList Read(std::string_view bytes) {
    TextLines lines(WithoutByteOrderMark(bytes), fileName_);
    if (TrimBlanks(lines.Next().value_or("")) != "JASC-PAL") {
      Fail(1, Localized("JASC パレットではありません (1 行目が \"JASC-PAL\" ではありません)",
                        "not a JASC palette (line 1 is not \"JASC-PAL\")"));
    }
    if (TrimBlanks(lines.Next().value_or("")) != "0100") {
      Fail(2, Localized("JASC パレットの版数 \"0100\" がありません",
                        "the JASC palette version \"0100\" is missing"));
    }
    const std::size_t count = Count(TrimBlanks(lines.Next().value_or("")));
    SwatchList list;
    for (std::size_t i = 0; i < count; ++i) {
      const std::optional<std::string_view> line = lines.Next();
      if (!line) MissingColors(count, i, lines.number() + 1);
      AddSwatch(list, Color(*line, lines.number()), fileName_);
    }
    NoteLinesAfterColors(lines, list);
    return list;
  }

 private:
  std::size_t Count(std::string_view word) const {
    std::size_t count = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), count);
    if (word.empty() || error != std::errc() || end != word.data() + word.size() ||
        count > kMaxColors) {
      const std::string most = std::to_string(kMaxColors);
      Fail(3, Localized("色の数が 0 から " + most + " の整数ではありません: ",
                        "the number of colors is not an integer from 0 to " + most + ": ") +
                  Excerpt(ValidUtf8(word)));
    }
    return count;
  }

  ImportedSwatch Color(std::string_view line, std::size_t lineNumber) const {
    const std::vector<std::string_view> words = Words(line);
    if (words.size() != 3 && words.size() != 4) {
      Fail(lineNumber, Localized("色の行は 3 つの値でなければなりません: ",
                                 "a color line must hold three values: ") +
                           Excerpt(ValidUtf8(line)));
    }
    std::uint8_t levels[3] = {};
    for (std::size_t i = 0; i < words.size(); ++i) {
      const std::optional<int> level = ParseLevel(words[i]);
      if (!level) {
        Fail(lineNumber, NotALevel(Excerpt(ValidUtf8(words[i]))));
      }
      if (i < 3) levels[i] = static_cast<std::uint8_t>(*level);
    }
    return {"", levels[0], levels[1], levels[2]};
  }

  [[noreturn]] void MissingColors(std::size_t expected, std::size_t found,
                                  std::size_t lineNumber) const {
    const std::string should = std::to_string(expected);
    const std::string are = std::to_string(found);
    Fail(lineNumber, Localized("色が " + should + " 個あるはずですが " + are + " 個しかありません",
                               "there should be " + should + " colors but there are only " + are));
  }

  // Readers stop at the count; what follows it is told rather than passed over in silence.
  static void NoteLinesAfterColors(TextLines& lines, SwatchList& list) {
    while (const std::optional<std::string_view> line = lines.Next()) {
      if (!TrimBlanks(*line).empty()) {
        AddNote(list, ImportNote::Kind::kLeftOutLines,
                Localized("最後の色のあと", "after the last color"));
      }
    }
  }

  [[noreturn]] void Fail(std::size_t lineNumber, const std::string& reason) const {
    throw DamagedFile(fileName_, LinePlace(lineNumber), reason);
  }

  const std::string& fileName_;
};

}  // namespace

SwatchList ReadJascPalFile(std::string_view bytes, const std::string& fileName) {
  return JascPalReader(fileName).Read(bytes);
}

}  // namespace tintfolio
