#include "import/damaged_file.h"

#include "base/message_language.h"

namespace tintfolio {

DamagedFileError DamagedFile(std::string_view fileName, std::string_view place,
                             std::string_view reason) {
  const std::string name(fileName);
  std::string message =
      Localized("ファイル " + name + " を読み込めません", "Cannot read the file " + name);
  if (!place.empty()) message += " (" + std::string(place) + ")";
  return DamagedFileError(message + ": " + std::string(reason) + Localized("。", "."));
}

std::string LinePlace(std::size_t lineNumber) {
  const std::string line = std::to_string(lineNumber);
  return Localized(line + " 行目", "line " + line);
}

std::string OffsetPlace(std::size_t offset) {
  const std::string bytes = std::to_string(offset);
  return Localized("オフセット " + bytes + " バイト", "byte offset " + bytes);
}

std::string NotALevel(const std::string& excerpt) {
  return Localized("色の値が 0 から 255 の整数ではありません: ",
                   "a color value is not an integer from 0 to 255: ") +
         excerpt;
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
