#include "import/damaged_file.h"

namespace tintfolio {

DamagedFileError DamagedFile(std::string_view fileName, std::string_view place,
                             std::string_view reason) {
  std::string message = "ファイル " + std::string(fileName) + " を読み込めません";
  if (!place.empty()) message += " (" + std::string(place) + ")";
  return DamagedFileError(message + ": " + std::string(reason) + "。");
}

std::string LinePlace(std::size_t lineNumber) { return std::to_string(lineNumber) + " 行目"; }

std::string OffsetPlace(std::size_t offset) {
  return "オフセット " + std::to_string(offset) + " バイト";
}

std::string Excerpt(std::string_view utf8) {
  constexpr std::size_t kMaxCharacters = 40;
  std::string text = "'";
  std::size_t characters = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    const bool startsCharacter = (byte & 0xC0) != 0x80;
    if (startsCharacter && characters++ == kMaxCharacters) return text + "…'";
    text += byte < 0x20 || byte == 0x7F ? '?' : utf8[i];
  }
  return text + "'";
}

}  // namespace tintfolio
