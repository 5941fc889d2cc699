#include "editor/preview_blend.h"

#include <array>
#include <cstdint>

namespace tintfolio {
namespace {

constexpr int kBytesPerPixel = 3;
constexpr int kWeightByte = 2;  // blue, in the red-green-blue byte order of the masks

using Channels = std::array<int, kBytesPerPixel>;

Channels ChannelsOf(TColor colour) { return {RedOf(colour), GreenOf(colour), BlueOf(colour)}; }

// The numerator is tone * weight + below * (255 - weight), never negative, so the division
// rounds down.
std::uint8_t BlendChannel(int below, int tone, int weight) {
  return static_cast<std::uint8_t>(((tone - below) * weight + below * 255) / 255);
}

// A layer ready for the scan: its tone's channels and its mask as 24-bit rows.
struct Layer {
  Channels tone;
  QImage weights;
};

Layer Prepared(const PreviewLayer& layer) {
  return {ChannelsOf(layer.tone), layer.mask.convertToFormat(QImage::Format_RGB888)};
}

using Layers = std::array<Layer, 3>;

// Where every mask has a weight.
QSize CommonSize(const Layers& layers) {
  QSize size = layers[0].weights.size();
  for (const Layer& layer : layers) size = size.boundedTo(layer.weights.size());
  return size;
}

struct LayerRow {
  const Channels& tone;
  const uchar* weights;
};

using LayerRows = std::array<LayerRow, 3>;

LayerRows RowsAt(const Layers& layers, int y) {
  return {LayerRow{layers[0].tone, layers[0].weights.constScanLine(y)},
          LayerRow{layers[1].tone, layers[1].weights.constScanLine(y)},
          LayerRow{layers[2].tone, layers[2].weights.constScanLine(y)}};
}

void BlendRow(const Channels& background, const LayerRows& bottomToTop, int width, uchar* out) {
  for (int x = 0; x < width; ++x) {
    const int pixel = x * kBytesPerPixel;
    for (int k = 0; k < kBytesPerPixel; ++k) {
      auto c = static_cast<std::uint8_t>(background[k]);
      for (const LayerRow& layer : bottomToTop) {
        c = BlendChannel(c, layer.tone[k], layer.weights[pixel + kWeightByte]);
      }
      out[pixel + k] = c;
    }
  }
}

}  // namespace

QImage BlendPreview(TColor background, const PreviewLayer& shade, const PreviewLayer& shadow,
                    const PreviewLayer& surface) {
  const Layers layers{Prepared(shade), Prepared(shadow), Prepared(surface)};
  const QSize size = CommonSize(layers);
  const Channels below = ChannelsOf(background);
  QImage picture(size, QImage::Format_RGB888);
  for (int y = 0; y < size.height(); ++y) {
    BlendRow(below, RowsAt(layers, y), size.width(), picture.scanLine(y));
  }
  return picture;
}

}  // namespace tintfolio
