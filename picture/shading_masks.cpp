#include "picture/shading_masks.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "base/vector_state.h"
#include "resources/pictures.h"

namespace tintfolio {
namespace {

constexpr double kSoftHalfBand = 1.0 / 12;

// Index of each sphere picture, as the resources number them.
constexpr int kHardSurface = 0;
constexpr int kHardShadow = 1;
constexpr int kSphereShade = 2;
constexpr int kSoftSurface = 3;
constexpr int kSoftShadow = 4;

// A square is drawn at its side, sharp at any size; other shapes stretch the default square.
QImage SphereMask(int index, QSize size) {
  const int side = size.width() == size.height() ? size.width() : 160;
  const QImage mask = PreviewMaskPicture(index, side).convertToFormat(QImage::Format_Grayscale8);
  if (mask.size() == size) return mask;
  return mask.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The grey level (0..1) and the alpha (0..255) of every pixel of a picture of known size.
struct GreyField {
  explicit GreyField(const QImage& fitted)
      : width(fitted.width()),
        height(fitted.height()),
        grey(static_cast<std::size_t>(width * height)),
        alpha(grey.size()) {
    const QImage straight = fitted.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
      for (int x = 0; x < width; ++x) {
        const QRgb pixel = row[x];
        grey[Index(x, y)] = (0.3 * qRed(pixel) + 0.59 * qGreen(pixel) + 0.11 * qBlue(pixel)) / 255;
        alpha[Index(x, y)] = qAlpha(pixel);
      }
    }
  }

  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * width + x); }

  // The level of a neighbour; a transparent one, or one beyond the edge, counts as level with
  // the pixel itself, so that the picture's outline is no slope of its grey.
  double NeighbourOr(int x, int y, double own) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return own;
    const std::size_t index = Index(x, y);
    return alpha[index] == 0 ? own : grey[index];
  }

  // How much the level changes from one pixel to the next at (x, y). Along each axis the smaller
  // of the changes to either side, and none at a peak or a dip: a pixel at the edge of a flat
  // block has no slope, so hard steps between blocks stay exact.
  double Slope(int x, int y) const {
    const double own = grey[Index(x, y)];
    const double dx = Minmod(own - NeighbourOr(x - 1, y, own), NeighbourOr(x + 1, y, own) - own);
    const double dy = Minmod(own - NeighbourOr(x, y - 1, own), NeighbourOr(x, y + 1, own) - own);
    return std::hypot(dx, dy);
  }

  static double Minmod(double before, double after) {
    if (before * after <= 0) return 0;
    return std::min(std::abs(before), std::abs(after));
  }

  int width;
  int height;
  std::vector<double> grey;
  std::vector<int> alpha;
};

double SmoothStep(double from, double to, double x) {
  const double t = std::clamp((x - from) / (to - from), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// The part of the pixel lighter than the threshold, taking the level as changing linearly across
// the pixel at its slope; where it does not change, the pixel is wholly on one side.
double HardStep(double threshold, double level, double slope) {
  if (slope <= 0) return level > threshold ? 1 : 0;
  return std::clamp((level - threshold) / slope + 0.5, 0.0, 1.0);
}

uchar Weight(double step, int alpha) { return static_cast<uchar>(std::lround(step * alpha)); }

void SetGrey(QImage& mask, int x, int y, uchar weight) { mask.scanLine(y)[x] = weight; }

}  // namespace

PreviewMasks SphereMasks(QSize size, bool soft) {
  return {SphereMask(kSphereShade, size),
          SphereMask(soft ? kSoftShadow : kHardShadow, size),
          SphereMask(soft ? kSoftSurface : kHardSurface, size),
          {}};
}

PreviewMasks ShadingPictureMasks(const QImage& shading, const QImage& lineArt, QSize size,
                                 ShadingThresholds thresholds, bool soft) {
  ClearUpperVectorState();
  const GreyField field(FittedPicture(shading, size));
  PreviewMasks masks{
      QImage(size, QImage::Format_Grayscale8), QImage(size, QImage::Format_Grayscale8),
      QImage(size, QImage::Format_Grayscale8),
      lineArt.isNull() ? std::vector<InkPixel>() : InkOf(FittedPicture(lineArt, size))};
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      const double level = field.grey[field.Index(x, y)];
      const int alpha = field.alpha[field.Index(x, y)];
      double shadow = 0;
      double surface = 0;
      if (soft) {
        shadow =
            SmoothStep(thresholds.lower - kSoftHalfBand, thresholds.lower + kSoftHalfBand, level);
        surface =
            SmoothStep(thresholds.upper - kSoftHalfBand, thresholds.upper + kSoftHalfBand, level);
      } else {
        const double slope = field.Slope(x, y);
        shadow = HardStep(thresholds.lower, level, slope);
        surface = HardStep(thresholds.upper, level, slope);
      }
      SetGrey(masks.shade, x, y, static_cast<uchar>(alpha));
      SetGrey(masks.shadow, x, y, Weight(shadow, alpha));
      SetGrey(masks.surface, x, y, Weight(surface, alpha));
    }
  }
  return masks;
}

PreviewMasks PaintingMasks(const QImage& shading, const QImage& lineArt, QSize size,
                           ShadingThresholds thresholds, bool soft) {
  if (!shading.isNull()) return ShadingPictureMasks(shading, lineArt, size, thresholds, soft);
  PreviewMasks masks = SphereMasks(size, soft);
  if (!lineArt.isNull()) masks.ink = InkOf(FittedPicture(lineArt, size));
  return masks;
}

std::vector<InkPixel> InkOf(const QImage& lineArt) {
  const QImage premultiplied = lineArt.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  std::vector<InkPixel> ink;
  for (int y = 0; y < premultiplied.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
    for (int x = 0; x < premultiplied.width(); ++x) {
      if (qAlpha(row[x]) != 0) ink.push_back({y * premultiplied.width() + x, row[x]});
    }
  }
  return ink;
}

QImage FittedPicture(const QImage& picture, QSize size) {
  if (picture.size() == size) return picture;
  const QImage premultiplied = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QImage fitted(size, QImage::Format_ARGB32_Premultiplied);
  fitted.fill(Qt::transparent);
  const QImage scaled = premultiplied.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QPainter painter(&fitted);
  painter.drawImage((size.width() - scaled.width()) / 2, (size.height() - scaled.height()) / 2,
                    scaled);
  return fitted;
}

FittedShading::FittedShading(QImage shading, QImage lineArt)
    : shading_(std::move(shading)), lineArt_(std::move(lineArt)) {}

PreviewMasks FittedShading::Masks(QSize size, ShadingThresholds thresholds, bool soft) {
  FitTo(size);
  return PaintingMasks(fittedShading_, fittedLineArt_, size, thresholds, soft);
}

const QImage& FittedShading::FittedShadingAt(QSize size) {
  FitTo(size);
  return fittedShading_;
}

void FittedShading::FitTo(QSize size) {
  if (size == fittedSize_) return;
  fittedShading_ = shading_.isNull() ? QImage() : FittedPicture(shading_, size);
  fittedLineArt_ = lineArt_.isNull() ? QImage() : FittedPicture(lineArt_, size);
  fittedSize_ = size;
}

}  // namespace tintfolio
