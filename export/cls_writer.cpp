#include "export/cls_writer.h"

#include "base/errors.h"
#include "base/message_language.h"
#include "export/byte_order.h"
#include "export/file_types.h"
#include "export/utf8_text.h"

namespace tintfolio {
namespace {

constexpr std::uint32_t kSignatureVersion = 256;
// The two 16-bit name lengths and the 32-bit zero between the names.
constexpr std::uint32_t kHeaderFixedBytes = 2 + 4 + 2;
// 4 in the files CLIP STUDIO PAINT writes; it refuses files with more.
constexpr std::uint32_t kChannels = 4;
// The bytes after a colour's own length field: R, G, B, A and a 32-bit zero.
constexpr std::uint32_t kColorBlockBytes = 8;
constexpr std::uint32_t kColorBytes = 4 + kColorBlockBytes;
constexpr std::uint8_t kOpaque = 255;

void AppendU16(std::string& bytes, std::uint32_t value) { AppendLittleEndian(bytes, value, 2); }
void AppendU32(std::string& bytes, std::uint32_t value) { AppendLittleEndian(bytes, value, 4); }

void RequireNameFits(std::string_view utf8Name) {
  if (utf8Name.size() <= kMaxClsNameBytes) return;
  const std::string type = MessageName(FileTypeFor(SaveType::kCls));
  const std::string most = std::to_string(kMaxClsNameBytes);
  const std::string bytes = std::to_string(utf8Name.size());
  throw FormatLimitError(Localized(type + " に書き出せる名前は UTF-8 で " + most +
                                       " バイトまでです。この名前は " + bytes + " バイトです。",
                                   "Names in " + type + " can be at most " + most +
                                       " bytes of UTF-8. This name has " + bytes + " bytes."));
}

void AppendName(std::string& bytes, std::string_view name) {
  AppendU16(bytes, static_cast<std::uint32_t>(name.size()));
  bytes += name;
}

void AppendColor(std::string& bytes, const Swatch& swatch) {
  AppendU32(bytes, kColorBlockBytes);
  for (const std::uint8_t channel : {swatch.r, swatch.g, swatch.b, kOpaque}) {
    bytes += static_cast<char>(channel);
  }
  AppendU32(bytes, 0);
}

}  // namespace

std::string WriteClsFile(const SwatchSequence& swatches, std::string_view setName) {
  RequireSwatchLimit(swatches.size(), SaveType::kCls);
  const std::string utf8Name = WellFormedUtf8(setName);
  RequireNameFits(utf8Name);
  const std::string asciiName = AsciiWithQuestionMarks(utf8Name);
  const auto headerBytes =
      static_cast<std::uint32_t>(asciiName.size() + utf8Name.size() + kHeaderFixedBytes);
  const auto colorBytes = static_cast<std::uint32_t>(swatches.size() * kColorBytes);

  std::string bytes;
  bytes.reserve(4 + 2 + 4 + headerBytes + 3 * 4 + std::size_t{colorBytes});
  bytes += "SLCC";
  AppendU16(bytes, kSignatureVersion);
  AppendU32(bytes, headerBytes);
  AppendName(bytes, asciiName);
  AppendU32(bytes, 0);
  AppendName(bytes, utf8Name);
  AppendU32(bytes, kChannels);
  AppendU32(bytes, static_cast<std::uint32_t>(swatches.size()));
  AppendU32(bytes, colorBytes);
  for (const Swatch& swatch : swatches) AppendColor(bytes, swatch);
  return bytes;
}

}  // namespace tintfolio
