#include "picture/preview_blend.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace tintfolio {
namespace {

constexpr std::size_t kBytesPerPixel = sizeof(QRgb);

// One row of bytes, laid out as a row of a 32-bit picture, in the machine's byte order.
using Row = std::vector<std::uint8_t>;

// The unused top byte is 255 as the format wants it, and every blend keeps it so: a blend of two
// 255s is 255 whatever the weight.
Row RepeatedColor(TColor color, std::size_t bytes) {
  const std::vector<QRgb> pixels(bytes / kBytesPerPixel,
                                 qRgb(RedOf(color), GreenOf(color), BlueOf(color)));
  Row row(bytes);
  std::memcpy(row.data(), pixels.data(), bytes);
  return row;
}

WeightRun::Kind KindOf(std::uint8_t weight) {
  if (weight == 0) return WeightRun::Kind::kClear;
  return weight == 255 ? WeightRun::Kind::kFull : WeightRun::Kind::kBlend;
}

// c := ((tone - c) * w + c * 255) / 255, written as tone * w + c * (255 - w): the same value,
// never negative and below 65536, so the division rounds down in 16-bit lanes and the compiler
// can vectorise the loop.
void BlendBytes(std::uint8_t* channels, const std::uint8_t* tone, const std::uint8_t* weights,
                std::size_t bytes) {
  for (std::size_t i = 0; i < bytes; ++i) {
    const auto w = static_cast<std::uint16_t>(weights[i]);
    const auto sum = static_cast<std::uint16_t>(tone[i] * w + channels[i] * (255 - w));
    channels[i] = static_cast<std::uint8_t>(sum / 255);
  }
}

// Lays one layer over bytes [begin, end) of a picture row. A clear run keeps the row and a full
// one takes the tone, as the blend would with those weights.
void LayRow(std::uint8_t* out, const Row& tone, const PreviewMask& mask, int y, std::size_t begin,
            std::size_t end) {
  const std::uint8_t* weights = mask.Weights(y);
  for (const WeightRun& run : mask.Runs(y)) {
    const std::size_t from = std::max(run.begin, begin);
    const std::size_t to = std::min(run.end, end);
    if (from >= end) break;
    if (from >= to) continue;
    switch (run.kind) {
      case WeightRun::Kind::kClear:
        break;
      case WeightRun::Kind::kFull:
        std::memcpy(out + from, tone.data() + from, to - from);
        break;
      case WeightRun::Kind::kBlend:
        BlendBytes(out + from, tone.data() + from, weights + from, to - from);
        break;
    }
  }
}

}  // namespace

PreviewMask::PreviewMask(const QImage& mask) : size_(mask.size()) {
  const QImage pixels = mask.convertToFormat(QImage::Format_RGB32);
  const std::size_t rowBytes = static_cast<std::size_t>(size_.width()) * kBytesPerPixel;
  weights_.resize(rowBytes * static_cast<std::size_t>(size_.height()));
  for (int y = 0; y < size_.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    std::uint8_t* weights = weights_.data() + rowBytes * static_cast<std::size_t>(y);
    rowRuns_.push_back(runs_.size());
    for (std::size_t i = 0; i < rowBytes; i += kBytesPerPixel) {
      const auto weight = static_cast<std::uint8_t>(qBlue(row[i / kBytesPerPixel]));
      std::fill_n(weights + i, kBytesPerPixel, weight);
      const WeightRun::Kind kind = KindOf(weight);
      if (runs_.size() > rowRuns_.back() && runs_.back().kind == kind) {
        runs_.back().end = i + kBytesPerPixel;
      } else {
        runs_.push_back({i, i + kBytesPerPixel, kind});
      }
    }
  }
  rowRuns_.push_back(runs_.size());
}

const std::uint8_t* PreviewMask::Weights(int y) const {
  return weights_.data() +
         static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.width()) * kBytesPerPixel;
}

std::span<const WeightRun> PreviewMask::Runs(int y) const {
  const auto row = static_cast<std::size_t>(y);
  return std::span<const WeightRun>(runs_).subspan(rowRuns_[row],
                                                   rowRuns_[row + 1] - rowRuns_[row]);
}

PreviewRows::PreviewRows(TColor background, TColor shade, TColor shadow, TColor surface,
                         int width) {
  const std::size_t bytes = static_cast<std::size_t>(width) * kBytesPerPixel;
  below = RepeatedColor(background, bytes);
  tones = {RepeatedColor(shade, bytes), RepeatedColor(shadow, bytes),
           RepeatedColor(surface, bytes)};
}

void BlendPreviewSpan(const PreviewRows& rows, const std::array<const PreviewMask*, 3>& masks,
                      int y, int begin, int end, uchar* row) {
  const std::size_t from = static_cast<std::size_t>(begin) * kBytesPerPixel;
  const std::size_t to = static_cast<std::size_t>(end) * kBytesPerPixel;
  std::memcpy(row + from, rows.below.data() + from, to - from);
  for (std::size_t i = 0; i < masks.size(); ++i) LayRow(row, rows.tones[i], *masks[i], y, from, to);
}

void BlendPreview(TColor background, const PreviewLayer& shade, const PreviewLayer& shadow,
                  const PreviewLayer& surface, QImage& picture) {
  const std::array<const PreviewMask*, 3> masks{&shade.mask, &shadow.mask, &surface.mask};
  QSize size = shade.mask.size();
  for (const PreviewMask* mask : masks) size = size.boundedTo(mask->size());
  if (picture.size() != size || picture.format() != QImage::Format_RGB32) {
    picture = QImage(size, QImage::Format_RGB32);
  }
  const PreviewRows rows(background, shade.tone, shadow.tone, surface.tone, size.width());
  for (int y = 0; y < size.height(); ++y) {
    BlendPreviewSpan(rows, masks, y, 0, size.width(), picture.scanLine(y));
  }
}

}  // namespace tintfolio
