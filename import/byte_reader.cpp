#include "import/byte_reader.h"

#include <bit>

#include "base/message_language.h"
#include "import/unicode_text.h"

namespace tintfolio {

float ByteReader::F32() { return std::bit_cast<float>(U32()); }

std::string_view ByteReader::Take(std::size_t count) {
  Require(count);
  const std::string_view taken = bytes_.substr(offset_, count);
  offset_ += count;
  return taken;
}

std::string ByteReader::Utf16Name(std::size_t units) {
  Require(2 * units);
  std::u16string text;
  for (std::size_t i = 0; i < units; ++i) {
    const auto unit = static_cast<char16_t>(U16());
    if (unit == 0) {
      offset_ += 2 * (units - i - 1);
      break;
    }
    text.push_back(unit);
  }
  return Utf16ToUtf8(text);
}

DamagedFileError ByteReader::Damaged(std::size_t offset, std::string_view reason) const {
  return DamagedFile(fileName_, OffsetPlace(offset), reason);
}

std::uint32_t ByteReader::Number(std::size_t width) {
  Require(width);
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < width; ++i) {
    value = value << 8 | static_cast<unsigned char>(bytes_[offset_ + i]);
  }
  offset_ += width;
  return value;
}

void ByteReader::Require(std::size_t count) const {
  if (count <= remaining()) return;
  const std::string needed = std::to_string(count);
  const std::string left = std::to_string(remaining());
  throw Damaged(offset_, Localized("ファイルが途中で終わっています (" + needed +
                                       " バイトが要るところに " + left + " バイトしかありません)",
                                   "the file ends early (" + needed +
                                       " bytes are needed where only " + left + " are left)"));
}

}  // namespace tintfolio
