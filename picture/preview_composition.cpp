#include "picture/preview_composition.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "color/tones.h"

namespace tintfolio {
namespace {

using ChannelRow = std::vector<std::uint8_t>;

int ChannelOf(TColor color, std::size_t channel) {
  return static_cast<int>(color >> (8 * channel) & 0xFF);  // red, green, blue
}

// c := ((tone - c) * w + c * 255) / 255 for one channel of a row, written as
// tone * w + c * (255 - w): the same value, never negative and below 65536, so the division
// rounds down in 16-bit lanes. A row of one channel beside 8-bit weights is contiguous on both
// sides, so the compiler vectorises it.
void BlendChannel(std::uint8_t* channel, int tone, const uchar* weights, std::size_t count) {
  const auto toneLevel = static_cast<std::uint16_t>(tone);
  for (std::size_t i = 0; i < count; ++i) {
    const auto w = static_cast<std::uint16_t>(weights[i]);
    const auto sum = static_cast<std::uint16_t>(toneLevel * w + channel[i] * (255 - w));
    channel[i] = static_cast<std::uint8_t>(sum / 255);
  }
}

void PackRow(const std::array<ChannelRow, 3>& channels, QRgb* out, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    out[i] = 0xFF000000u | std::uint32_t{channels[0][i]} << 16 |
             std::uint32_t{channels[1][i]} << 8 | std::uint32_t{channels[2][i]};
  }
}

using WeightRows = std::array<const uchar*, 3>;

bool Bare(const WeightRows& rows, std::size_t i) {
  return rows[0][i] == 0 && rows[1][i] == 0 && rows[2][i] == 0;
}

// The part of a row that some layer covers: outside it the background shows as it is, and
// pictures often stand on a wide bare ground.
struct Span {
  std::size_t first;
  std::size_t end;
};

Span CoveredSpan(const WeightRows& rows, std::size_t width) {
  std::size_t first = 0;
  while (first < width && Bare(rows, first)) ++first;
  std::size_t end = width;
  while (end > first && Bare(rows, end - 1)) --end;
  return {first, end};
}

int Over(int ink, int below, int keep) { return (ink * 255 + below * keep + 127) / 255; }

// Premultiplied over, rounded to the nearest level: c := ink + c * (255 - alpha) / 255.
void DrawInk(const std::vector<InkPixel>& ink, QImage& picture) {
  auto* pixels = reinterpret_cast<QRgb*>(picture.bits());
  const auto count = static_cast<std::size_t>(picture.width()) * picture.height();
  for (const InkPixel& pixel : ink) {
    const auto offset = static_cast<std::size_t>(pixel.offset);
    if (offset >= count) continue;
    const QRgb below = pixels[offset];
    const int keep = 255 - qAlpha(pixel.color);
    pixels[offset] = qRgb(Over(qRed(pixel.color), qRed(below), keep),
                          Over(qGreen(pixel.color), qGreen(below), keep),
                          Over(qBlue(pixel.color), qBlue(below), keep));
  }
}

}  // namespace

void ComposePreview(const PreviewMasks& masks, const std::array<TColor, 3>& tones,
                    TColor background, ColorVision vision, QImage& picture) {
  const std::array<QImage, 3> weights{masks.shade.convertToFormat(QImage::Format_Grayscale8),
                                      masks.shadow.convertToFormat(QImage::Format_Grayscale8),
                                      masks.surface.convertToFormat(QImage::Format_Grayscale8)};
  const std::array<TColor, 3> layerTones{tones[kShade], tones[kShadow], tones[kSurface]};
  QSize size = weights[0].size();
  for (const QImage& mask : weights) size = size.boundedTo(mask.size());
  if (picture.size() != size || picture.format() != QImage::Format_RGB32) {
    picture = QImage(size, QImage::Format_RGB32);
  }
  const auto width = static_cast<std::size_t>(size.width());
  std::array<ChannelRow, 3> channels{ChannelRow(width), ChannelRow(width), ChannelRow(width)};
  for (int y = 0; y < size.height(); ++y) {
    for (std::size_t k = 0; k < 3; ++k) {
      std::fill(channels[k].begin(), channels[k].end(), ChannelOf(background, k));
    }
    const WeightRows rows{weights[0].constScanLine(y), weights[1].constScanLine(y),
                          weights[2].constScanLine(y)};
    const Span covered = CoveredSpan(rows, width);
    for (std::size_t layer = 0; layer < 3; ++layer) {
      for (std::size_t k = 0; k < 3; ++k) {
        BlendChannel(channels[k].data() + covered.first, ChannelOf(layerTones[layer], k),
                     rows[layer] + covered.first, covered.end - covered.first);
      }
    }
    PackRow(channels, reinterpret_cast<QRgb*>(picture.scanLine(y)), width);
  }
  DrawInk(masks.ink, picture);
  ShowAsSeenWith(vision, picture);
}

}  // namespace tintfolio
