#include "import/aco_reader.h"

#include <optional>

#include "base/message_language.h"
#include "import/byte_reader.h"
#include "import/color_models.h"

namespace tintfolio {
namespace {

constexpr std::size_t kColorRecordBytes = 10;
// The colour record and the smallest name: a length of no units.
constexpr std::size_t kNamedRecordBytes = kColorRecordBytes + 4;
constexpr double kFull = 65535;

// Nothing for a colour space that holds no convertible colour (a spot colour book).
std::optional<Rgb8> ConvertedColor(std::uint16_t space, const std::uint16_t (&v)[4],
                                   SwatchList& list) {
  auto ink = [](std::uint16_t value) { return 1 - value / kFull; };  // 0 means full ink
  auto signedHundredths = [](std::uint16_t value) {
    return static_cast<std::int16_t>(value) / 100.0;
  };
  switch (space) {
    case 0:
      return RgbFromUnits(v[0] / kFull, v[1] / kFull, v[2] / kFull);
    case 1:
      return RgbFromHsb(v[0] * 360 / kFull, v[1] / kFull, v[2] / kFull);
    case 2:
      AddNote(list, ImportNote::Kind::kConverted, "CMYK");
      return RgbFromCmyk(ink(v[0]), ink(v[1]), ink(v[2]), ink(v[3]));
    case 7:
      AddNote(list, ImportNote::Kind::kConverted, "Lab");
      return RgbFromLab(v[0] / 100.0, signedHundredths(v[1]), signedHundredths(v[2]));
    case 8: {
      const double grey =
          1 - v[0] / 10000.0;  // the amount of black ink, in hundredths of a percent
      return RgbFromUnits(grey, grey, grey);
    }
    case 9:
      AddNote(list, ImportNote::Kind::kConverted, "CMYK");
      return RgbFromCmyk(v[0] / 10000.0, v[1] / 10000.0, v[2] / 10000.0, v[3] / 10000.0);
    default:
      AddNote(list, ImportNote::Kind::kSkipped,
              Localized("色空間 " + std::to_string(space), "color space " + std::to_string(space)));
      return std::nullopt;
  }
}

// The count of a section, checked against the bytes that follow it.
std::uint16_t SectionCount(ByteReader& reader, std::size_t leastBytesEach) {
  const std::size_t countAt = reader.offset();
  const std::uint16_t count = reader.U16();
  if (count * leastBytesEach > reader.remaining()) {
    const std::string swatches = std::to_string(count);
    const std::string left = std::to_string(reader.remaining());
    throw reader.Damaged(
        countAt,
        Localized(
            "スウォッチ " + swatches + " 個分のデータがありません (残りは " + left + " バイトです)",
            "there is no data for " + swatches + " swatches (only " + left + " bytes are left)"));
  }
  return count;
}

SwatchList ReadSection(ByteReader& reader, bool named) {
  SwatchList list;
  const std::uint16_t count = SectionCount(reader, named ? kNamedRecordBytes : kColorRecordBytes);
  for (std::uint16_t i = 0; i < count; ++i) {
    const std::uint16_t space = reader.U16();
    const std::uint16_t values[4] = {reader.U16(), reader.U16(), reader.U16(), reader.U16()};
    std::string name;
    if (named) name = reader.Utf16Name(reader.U32());
    if (const std::optional<Rgb8> color = ConvertedColor(space, values, list)) {
      AddSwatch(list, {std::move(name), color->r, color->g, color->b}, reader.fileName());
    }
  }
  return list;
}

}  // namespace

SwatchList ReadAcoFile(std::string_view bytes, const std::string& fileName) {
  ByteReader reader(bytes, fileName);
  const std::uint16_t version = reader.U16();
  if (version == 2) return ReadSection(reader, true);
  if (version != 1) {
    const std::string number = std::to_string(version);
    throw reader.Damaged(
        0, Localized("Photoshop スウォッチではありません (版数 " + number +
                         " は 1 でも 2 でもありません)",
                     "not Photoshop swatches (version " + number + " is neither 1 nor 2)"));
  }
  SwatchList colorsOnly = ReadSection(reader, false);
  if (reader.remaining() < 2 || reader.U16() != 2) return colorsOnly;
  return ReadSection(reader, true);
}

}  // namespace tintfolio
