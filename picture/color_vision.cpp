#include "picture/color_vision.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace tintfolio {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// The published matrices for severity 1.0, applied to linear red, green, blue.
constexpr Matrix kProtanMatrix{{{0.152286, 1.052583, -0.204868},
                                {0.114503, 0.786281, 0.099216},
                                {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeutanMatrix{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanMatrix{{{1.255528, -0.076749, -0.178779},
                                {-0.078411, 0.930809, 0.147602},
                                {0.004733, 0.691367, 0.303900}}};

const Matrix& MatrixOf(ColorVision vision) {
  switch (vision) {
    case ColorVision::kProtan:
      return kProtanMatrix;
    case ColorVision::kDeutan:
      return kDeutanMatrix;
    default:
      return kTritanMatrix;
  }
}

double SrgbToLinear(double encoded) {
  return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

// Linear light of each level, and the linear light at which the encoded value reaches each
// level's upper half (so that rounding the encoded value gives the next level): reading the
// level of a linear value off these is the encoding and the rounding in one exact step.
struct SrgbTables {
  SrgbTables() {
    for (std::size_t level = 0; level < 256; ++level) {
      linearOfLevel[level] = SrgbToLinear(static_cast<double>(level) / 255);
    }
    for (std::size_t level = 0; level < 255; ++level) {
      nextLevelFrom[level] = SrgbToLinear((static_cast<double>(level) + 0.5) / 255);
    }
    std::size_t level = 0;
    for (std::size_t bin = 0; bin < kBins; ++bin) {
      const double start = static_cast<double>(bin) / kBins;
      while (level < 255 && start >= nextLevelFrom[level]) ++level;
      levelAtBinStart[bin] = static_cast<std::uint8_t>(level);
    }
  }

  // The rounded sRGB level of linear light, clamped to 0..1 first.
  int LevelOf(double linear) const {
    const double clamped = std::clamp(linear, 0.0, 1.0);
    const auto bin = std::min(static_cast<std::size_t>(clamped * kBins), kBins - 1);
    std::size_t level = levelAtBinStart[bin];
    while (level < 255 && clamped >= nextLevelFrom[level]) ++level;
    return static_cast<int>(level);
  }

  // Bins fine enough that a bin spans about one level where the curve is steepest, so that
  // LevelOf steps at most a level or two past its bin's start.
  static constexpr std::size_t kBins = 4096;
  std::array<double, 256> linearOfLevel{};
  std::array<double, 255> nextLevelFrom{};
  std::array<std::uint8_t, kBins> levelAtBinStart{};
};

const SrgbTables& Tables() {
  static const SrgbTables tables;
  return tables;
}

std::array<int, 3> SeenLevels(const Matrix& matrix, const std::array<int, 3>& levels) {
  const SrgbTables& tables = Tables();
  const std::array<double, 3> linear{tables.linearOfLevel[static_cast<std::size_t>(levels[0])],
                                     tables.linearOfLevel[static_cast<std::size_t>(levels[1])],
                                     tables.linearOfLevel[static_cast<std::size_t>(levels[2])]};
  std::array<int, 3> seen{};
  for (std::size_t row = 0; row < 3; ++row) {
    const std::array<double, 3>& m = matrix[row];
    seen[row] = tables.LevelOf(m[0] * linear[0] + m[1] * linear[1] + m[2] * linear[2]);
  }
  return seen;
}

}  // namespace

TColor SeenWith(ColorVision vision, TColor color) {
  if (vision == ColorVision::kNormal) return color;
  const std::array<int, 3> seen =
      SeenLevels(MatrixOf(vision), {RedOf(color), GreenOf(color), BlueOf(color)});
  return MakeColor(seen[0], seen[1], seen[2]);
}

void ShowAsSeenWith(ColorVision vision, QImage& picture) {
  if (vision == ColorVision::kNormal) return;
  if (picture.format() != QImage::Format_RGB32) {
    picture = picture.convertToFormat(QImage::Format_RGB32);
  }
  for (int y = 0; y < picture.height(); ++y) {
    ShowPixelsAsSeenWith(vision, reinterpret_cast<QRgb*>(picture.scanLine(y)), picture.width());
  }
}

// Neighbouring pixels of a composed picture are often alike, so a pixel like the one before it
// takes its result.
void ShowPixelsAsSeenWith(ColorVision vision, QRgb* pixels, int count) {
  if (vision == ColorVision::kNormal) return;
  const Matrix& matrix = MatrixOf(vision);
  QRgb before = 0;
  QRgb seen = 0;
  for (int x = 0; x < count; ++x) {
    if (x == 0 || pixels[x] != before) {
      before = pixels[x];
      const std::array<int, 3> levels =
          SeenLevels(matrix, {qRed(before), qGreen(before), qBlue(before)});
      seen = qRgb(levels[0], levels[1], levels[2]);
    }
    pixels[x] = seen;
  }
}

}  // namespace tintfolio
