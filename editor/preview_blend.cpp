#include "editor/preview_blend.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tintfolio {
namespace {

constexpr int kBytesPerPixel = 3;
constexpr int kWeightByte = 2;  // blue, in the red-green-blue byte order of the masks

using Channels = std::array<std::uint8_t, kBytesPerPixel>;

Channels ChannelsOf(TColor colour) {
  return {static_cast<std::uint8_t>(RedOf(colour)), static_cast<std::uint8_t>(GreenOf(colour)),
          static_cast<std::uint8_t>(BlueOf(colour))};
}

// A layer ready for the scan: its tone's channels and its mask as 24-bit rows.
struct Layer {
  Channels tone;
  QImage mask;
};

using Layers = std::array<Layer, 3>;

Layer Prepared(const PreviewLayer& layer) {
  return {ChannelsOf(layer.tone), layer.mask.convertToFormat(QImage::Format_RGB888)};
}

QSize CommonSize(const Layers& layers) {
  QSize size = layers[0].mask.size();
  for (const Layer& layer : layers) size = size.boundedTo(layer.mask.size());
  return size;
}

// The row is worked on as planes, one byte a pixel, so that every loop below runs over
// contiguous bytes with the same arithmetic for each and the compiler can vectorise it.
struct RowPlanes {
  explicit RowPlanes(int width) : weights{}, channels{} {
    for (auto& plane : weights) plane.resize(width);
    for (auto& plane : channels) plane.resize(width);
  }
  std::array<std::vector<std::uint8_t>, 3> weights;   // per layer, bottom to top
  std::array<std::vector<std::uint8_t>, 3> channels;  // red, green, blue
};

void GatherWeights(const uchar* maskRow, int width, std::uint8_t* weights) {
  for (int x = 0; x < width; ++x) weights[x] = maskRow[x * kBytesPerPixel + kWeightByte];
}

// c := ((tone - c) * w + c * 255) / 255, written as tone * w + c * (255 - w): the same value,
// never negative and below 65536, so the division rounds down in 16-bit lanes.
void BlendPlane(std::uint8_t* channel, std::uint8_t tone, const std::uint8_t* weights, int width) {
  for (int x = 0; x < width; ++x) {
    const auto w = static_cast<std::uint16_t>(weights[x]);
    const auto sum = static_cast<std::uint16_t>(tone * w + channel[x] * (255 - w));
    channel[x] = static_cast<std::uint8_t>(sum / 255);
  }
}

void Interleave(const RowPlanes& planes, int width, uchar* out) {
  for (int x = 0; x < width; ++x) {
    for (int k = 0; k < kBytesPerPixel; ++k) out[x * kBytesPerPixel + k] = planes.channels[k][x];
  }
}

void BlendRow(const Channels& background, const Layers& layers, int y, RowPlanes& planes,
              uchar* out) {
  const int width = static_cast<int>(planes.channels[0].size());
  for (std::size_t layer = 0; layer < layers.size(); ++layer) {
    GatherWeights(layers[layer].mask.constScanLine(y), width, planes.weights[layer].data());
  }
  for (int k = 0; k < kBytesPerPixel; ++k) {
    std::uint8_t* channel = planes.channels[k].data();
    std::fill_n(channel, width, background[k]);
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
      BlendPlane(channel, layers[layer].tone[k], planes.weights[layer].data(), width);
    }
  }
  Interleave(planes, width, out);
}

}  // namespace

void BlendPreview(TColor background, const PreviewLayer& shade, const PreviewLayer& shadow,
                  const PreviewLayer& surface, QImage& picture) {
  const Layers layers{Prepared(shade), Prepared(shadow), Prepared(surface)};
  const QSize size = CommonSize(layers);
  if (picture.size() != size || picture.format() != QImage::Format_RGB888) {
    picture = QImage(size, QImage::Format_RGB888);
  }
  const Channels below = ChannelsOf(background);
  RowPlanes planes(size.width());
  for (int y = 0; y < size.height(); ++y) {
    BlendRow(below, layers, y, planes, picture.scanLine(y));
  }
}

}  // namespace tintfolio
