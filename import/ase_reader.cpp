#include "import/ase_reader.h"

#include <array>
#include <cmath>
#include <optional>

#include "base/message_language.h"
#include "import/byte_reader.h"
#include "import/color_models.h"
#include "import/unicode_text.h"

namespace tintfolio {
namespace {

constexpr std::uint16_t kColorEntry = 0x0001;

// The channels of one colour entry, checked to be numbers.
template <std::size_t N>
std::array<double, N> Channels(ByteReader& reader) {
  std::array<double, N> channels{};
  for (double& channel : channels) {
    const std::size_t at = reader.offset();
    channel = reader.F32();
    if (!std::isfinite(channel)) {
      throw reader.Damaged(at, Localized("色の値が数ではありません (NaN または無限大)",
                                         "a color value is not a number (NaN or infinity)"));
    }
  }
  return channels;
}

// Nothing when the model is unknown; the caller notes it as skipped.
std::optional<Rgb8> ReadModel(ByteReader& reader, std::string_view model, SwatchList& list) {
  if (model == "RGB ") {
    const auto [r, g, b] = Channels<3>(reader);
    return RgbFromUnits(r, g, b);
  }
  if (model == "Gray") {
    const auto [grey] = Channels<1>(reader);
    return RgbFromUnits(grey, grey, grey);
  }
  if (model == "CMYK") {
    const auto [c, m, y, k] = Channels<4>(reader);
    AddNote(list, ImportNote::Kind::kConverted, "CMYK");
    return RgbFromCmyk(c, m, y, k);
  }
  if (model == "LAB ") {
    const auto [l, a, b] = Channels<3>(reader);
    AddNote(list, ImportNote::Kind::kConverted, "Lab");
    return RgbFromLab(l * 100, a, b);
  }
  return std::nullopt;
}

void ReadColorEntry(ByteReader& reader, SwatchList& list) {
  const std::uint16_t nameUnits = reader.U16();
  std::string name = reader.Utf16Name(nameUnits);
  const std::string_view model = reader.Take(4);
  const std::optional<Rgb8> color = ReadModel(reader, model, list);
  if (!color) {
    AddNote(
        list, ImportNote::Kind::kSkipped,
        Localized("色モデル '" + ValidUtf8(model) + "'", "color model '" + ValidUtf8(model) + "'"));
    return;
  }
  AddSwatch(list, {std::move(name), color->r, color->g, color->b}, reader.fileName());
}

}  // namespace

SwatchList ReadAseFile(std::string_view bytes, const std::string& fileName) {
  ByteReader reader(bytes, fileName);
  if (reader.remaining() < 4 || reader.Take(4) != "ASEF") {
    throw reader.Damaged(
        0, Localized("Adobe スウォッチ交換ファイルではありません (先頭が \"ASEF\" ではありません)",
                     "not an Adobe swatch exchange file (it does not begin with \"ASEF\")"));
  }
  reader.U16();  // major version
  reader.U16();  // minor version
  const std::uint32_t blockCount = reader.U32();
  SwatchList list;
  for (std::uint32_t i = 0; i < blockCount; ++i) {
    const std::uint16_t type = reader.U16();
    const std::size_t lengthAt = reader.offset();
    const std::uint32_t length = reader.U32();
    if (length > reader.remaining()) {
      const std::string blockBytes = std::to_string(length);
      const std::string left = std::to_string(reader.remaining());
      throw reader.Damaged(
          lengthAt, Localized("ブロックの長さ " + blockBytes + " バイトがファイルの残り " + left +
                                  " バイトを超えています",
                              "a block length of " + blockBytes + " bytes exceeds the " + left +
                                  " bytes left in the file"));
    }
    const std::size_t blockStart = reader.offset();
    reader.Take(length);
    if (type != kColorEntry) continue;
    ByteReader entry(bytes.substr(0, blockStart + length), fileName);
    entry.Take(blockStart);
    ReadColorEntry(entry, list);
  }
  return list;
}

}  // namespace tintfolio
