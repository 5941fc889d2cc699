#include "export/cls_writer.h"

#include "base/errors.h"
#include "base/message_language.h"
#include "export/byte_order.h"
#include "export/save_type.h"
#include "export/swatch_limits.h"
#include "export/utf8_text.h"

namespace tintfolio {
namespace {

constexpr std::uint32_t kSignatureVersion = 256;
// The two 16-bit name lengths and the 32-bit zero between the names.
constexpr std::uint32_t kHeaderFixedBytes = 2 + 4 + 2;
// 4 in the files CLIP STUDIO PAINT writes; it refuses files with more.
constexpr std::uint32_t kChannels = 4;
// R, G, B, A, the 32-bit 1 that says a name follows, and the name's 16-bit length.
constexpr std::uint32_t kColorFixedBytes = 4 + 4 + 2;
constexpr std::uint32_t kNamed = 1;
constexpr std::uint8_t kOpaque = 255;

void AppendU16(std::string& bytes, std::uint32_t value) { AppendLittleEndian(bytes, value, 2); }
void AppendU32(std::string& bytes, std::uint32_t value) { AppendLittleEndian(bytes, value, 4); }

void RequireSomeSwatches(const SwatchSequence& swatches) {
  if (!swatches.empty()) return;
  const std::string type = MessageName(SaveType::kCls);
  throw FormatLimitError(Localized("空のパレットは " + type + " に書き出せません。",
                                   type + " cannot hold an empty palette."));
}

void AppendName(std::string& bytes, std::string_view name) {
  AppendU16(bytes, static_cast<std::uint32_t>(name.size()));
  bytes += name;
}

std::u16string SwatchNameUnits(const Swatch& swatch) {
  return NameUnits(swatch.name, kMaxClsSwatchNameBytes / 2);
}

// The bytes after a colour's own length field.
std::uint32_t ColorBlockBytes(const std::u16string& name) {
  return kColorFixedBytes + static_cast<std::uint32_t>(2 * name.size());
}

void AppendColor(std::string& bytes, const Swatch& swatch) {
  const std::u16string name = SwatchNameUnits(swatch);
  AppendU32(bytes, ColorBlockBytes(name));
  for (const std::uint8_t channel : {swatch.r, swatch.g, swatch.b, kOpaque}) {
    bytes += static_cast<char>(channel);
  }
  AppendU32(bytes, kNamed);
  AppendU16(bytes, static_cast<std::uint32_t>(2 * name.size()));
  for (const char16_t unit : name) AppendU16(bytes, unit);
}

std::uint32_t ColorSectionBytes(const SwatchSequence& swatches) {
  std::uint32_t bytes = 0;
  for (const Swatch& swatch : swatches) bytes += 4 + ColorBlockBytes(SwatchNameUnits(swatch));
  return bytes;
}

}  // namespace

std::string WriteClsFile(const SwatchSequence& swatches, std::string_view setName) {
  RequireSomeSwatches(swatches);
  RequireSwatchLimit(swatches.size(), kMaxClsSwatches, SaveType::kCls);
  const std::string utf8Name =
      Utf8Start(WellFormedUtf8(setName), kMaxClsNameUnits, kMaxClsNameBytes);
  const std::string legacyName = Cp932WithSpaces(utf8Name);
  const auto headerBytes =
      static_cast<std::uint32_t>(legacyName.size() + utf8Name.size() + kHeaderFixedBytes);
  const std::uint32_t colorBytes = ColorSectionBytes(swatches);

  std::string bytes;
  bytes.reserve(4 + 2 + 4 + headerBytes + 3 * 4 + std::size_t{colorBytes});
  bytes += "SLCC";
  AppendU16(bytes, kSignatureVersion);
  AppendU32(bytes, headerBytes);
  AppendName(bytes, legacyName);
  AppendU32(bytes, 0);
  AppendName(bytes, utf8Name);
  AppendU32(bytes, kChannels);
  AppendU32(bytes, static_cast<std::uint32_t>(swatches.size()));
  AppendU32(bytes, colorBytes);
  for (const Swatch& swatch : swatches) AppendColor(bytes, swatch);
  return bytes;
}

}  // namespace tintfolio
