#include "import/hex_reader.h"

#include <charconv>

#include "base/message_language.h"
#include "import/damaged_file.h"
#include "import/text_lines.h"
#include "import/unicode_text.h"

namespace tintfolio {
namespace {

std::optional<ImportedSwatch> HexColor(std::string_view word) {
  if (word.starts_with('#')) word.remove_prefix(1);
  if (word.size() != 6) return std::nullopt;
  std::uint8_t channels[3] = {};
  for (std::size_t i = 0; i < 3; ++i) {
    const char* first = word.data() + 2 * i;
    const auto [end, error] = std::from_chars(first, first + 2, channels[i], 16);
    if (error != std::errc() || end != first + 2) return std::nullopt;
  }
  return ImportedSwatch{"", channels[0], channels[1], channels[2]};
}

}  // namespace

SwatchList ReadHexFile(std::string_view bytes, const std::string& fileName) {
  TextLines lines(WithoutByteOrderMark(bytes), fileName);
  SwatchList list;
  while (const std::optional<std::string_view> line = lines.Next()) {
    const std::string_view word = TrimBlanks(*line);
    if (word.empty()) continue;
    std::optional<ImportedSwatch> swatch = HexColor(word);
    if (!swatch) {
      throw DamagedFile(fileName, LinePlace(lines.number()),
                        Localized("RRGGBB の形の 16 進数ではありません: ",
                                  "not a hexadecimal number of the form RRGGBB: ") +
                            Excerpt(ValidUtf8(word)));
    }
    AddSwatch(list, std::move(*swatch), fileName);
  }
  return list;
}

}  // namespace tintfolio
