#include "picture/preview_blend.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace tintfolio {
namespace {

constexpr std::size_t kBytesPerPixel = 3;
constexpr std::size_t kWeightByte = 2;  // blue, in the red-green-blue byte order of the masks

// One row of bytes, laid out as a picture row: red, green, blue for each pixel.
using Row = std::vector<std::uint8_t>;

Row RepeatedColor(TColor color, std::size_t bytes) {
  Row row(bytes);
  for (std::size_t i = 0; i < bytes; i += kBytesPerPixel) {
    row[i] = static_cast<std::uint8_t>(RedOf(color));
    row[i + 1] = static_cast<std::uint8_t>(GreenOf(color));
    row[i + 2] = static_cast<std::uint8_t>(BlueOf(color));
  }
  return row;
}

// 0xFF where a byte and the next one belong to the same pixel, 0 at a pixel's last byte.
Row SamePixelPattern(std::size_t bytes) {
  Row row(bytes);
  for (std::size_t i = 0; i < bytes; ++i) row[i] = i % kBytesPerPixel == kWeightByte ? 0 : 0xFF;
  return row;
}

// What a blend needs besides the masks, laid out so that every loop runs over contiguous bytes
// with the same arithmetic for each and the compiler can vectorise it.
struct BlendRows {
  BlendRows(TColor background, const std::array<TColor, 3>& tones, std::size_t bytes)
      : below(RepeatedColor(background, bytes)),
        samePixel(SamePixelPattern(bytes)),
        spreadWeights(bytes) {
    for (std::size_t layer = 0; layer < tones.size(); ++layer) {
      toneRows[layer] = RepeatedColor(tones[layer], bytes);
    }
  }
  Row below;
  std::array<Row, 3> toneRows;  // per layer, bottom to top
  Row samePixel;
  Row spreadWeights;  // the weights of a mask row that is not grey, one per byte
};

// A grey mask row (every pixel's three bytes equal, as the window's masks are) already holds each
// pixel's weight in each of its bytes.
bool IsGreyRow(const uchar* maskRow, const Row& samePixel) {
  std::uint8_t differences = 0;
  for (std::size_t i = 0; i + 1 < samePixel.size(); ++i) {
    differences |= (maskRow[i] ^ maskRow[i + 1]) & samePixel[i];
  }
  return differences == 0;
}

// The mask row's weights, one per byte of the picture row.
const std::uint8_t* WeightsOf(const uchar* maskRow, BlendRows& rows) {
  if (IsGreyRow(maskRow, rows.samePixel)) return maskRow;
  std::uint8_t* weights = rows.spreadWeights.data();
  for (std::size_t i = 0; i < rows.spreadWeights.size(); i += kBytesPerPixel) {
    const std::uint8_t weight = maskRow[i + kWeightByte];
    weights[i] = weight;
    weights[i + 1] = weight;
    weights[i + 2] = weight;
  }
  return weights;
}

// c := ((tone - c) * w + c * 255) / 255, written as tone * w + c * (255 - w): the same value,
// never negative and below 65536, so the division rounds down in 16-bit lanes.
void BlendBytes(std::uint8_t* channels, const std::uint8_t* tone, const std::uint8_t* weights,
                std::size_t bytes) {
  for (std::size_t i = 0; i < bytes; ++i) {
    const auto w = static_cast<std::uint16_t>(weights[i]);
    const auto sum = static_cast<std::uint16_t>(tone[i] * w + channels[i] * (255 - w));
    channels[i] = static_cast<std::uint8_t>(sum / 255);
  }
}

}  // namespace

void BlendPreview(TColor background, const PreviewLayer& shade, const PreviewLayer& shadow,
                  const PreviewLayer& surface, QImage& picture) {
  const std::array<QImage, 3> masks{shade.mask.convertToFormat(QImage::Format_RGB888),
                                    shadow.mask.convertToFormat(QImage::Format_RGB888),
                                    surface.mask.convertToFormat(QImage::Format_RGB888)};
  QSize size = masks[0].size();
  for (const QImage& mask : masks) size = size.boundedTo(mask.size());
  if (picture.size() != size || picture.format() != QImage::Format_RGB888) {
    picture = QImage(size, QImage::Format_RGB888);
  }
  const std::size_t bytes = static_cast<std::size_t>(size.width()) * kBytesPerPixel;
  BlendRows rows(background, {shade.tone, shadow.tone, surface.tone}, bytes);
  for (int y = 0; y < size.height(); ++y) {
    uchar* out = picture.scanLine(y);
    std::memcpy(out, rows.below.data(), bytes);
    for (std::size_t layer = 0; layer < masks.size(); ++layer) {
      const std::uint8_t* weights = WeightsOf(masks[layer].constScanLine(y), rows);
      BlendBytes(out, rows.toneRows[layer].data(), weights, bytes);
    }
  }
}

}  // namespace tintfolio
