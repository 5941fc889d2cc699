#include <QColor>
#include <array>

#include "resources/pictures.h"

namespace tintfolio {
namespace {

constexpr int kWidth = 127;
constexpr int kHeight = 6;
constexpr int kFirstInnerColumn = 1;
constexpr int kLastInnerColumn = kWidth - 2;
constexpr QRgb kFrameGrey = qRgb(144, 144, 144);

// The grey ramp passes through these levels and runs straight between them, which eases it at
// both ends.
struct RampKnot {
  int column;
  int level;
};
constexpr std::array<RampKnot, 9> kGreyRamp = {{{1, 0},
                                                {16, 20},
                                                {32, 51},
                                                {48, 88},
                                                {63, 126},
                                                {78, 164},
                                                {94, 202},
                                                {110, 233},
                                                {125, 254}}};

// The hue ramp: about 2.83 degrees a column, centred so that column 63 is cyan.
constexpr double kFirstHue = 4.7;
constexpr double kLastHue = 355.3;
// The outer rows are a little paler, which rounds the bar.
constexpr double kEdgeSaturation = 0.87;

constexpr std::array<int, 3> kCentreTicks = {0, 63, 126};
constexpr std::array<int, 5> kQuarterTicks = {0, 31, 63, 95, 126};

QImage OpaqueBar() {
  QImage bar(kWidth, kHeight, QImage::Format_RGB888);
  bar.fill(kFrameGrey);
  return bar;
}

int GreyRampLevel(int column) {
  for (std::size_t k = 1; k < kGreyRamp.size(); ++k) {
    const RampKnot from = kGreyRamp[k - 1];
    const RampKnot to = kGreyRamp[k];
    if (column <= to.column) {
      const double t = static_cast<double>(column - from.column) / (to.column - from.column);
      return static_cast<int>(from.level + t * (to.level - from.level) + 0.5);
    }
  }
  return kGreyRamp.back().level;
}

QColor HueRampColor(int column, int row) {
  const double hue = kFirstHue + (column - kFirstInnerColumn) * (kLastHue - kFirstHue) /
                                     (kLastInnerColumn - kFirstInnerColumn);
  const double saturation = row == 1 || row == kHeight - 2 ? kEdgeSaturation : 1.0;
  return QColor::fromHsvF(static_cast<float>(hue / 360), static_cast<float>(saturation), 1.0f);
}

QImage GreyRamp() {
  QImage bar = OpaqueBar();
  for (int x = kFirstInnerColumn; x <= kLastInnerColumn; ++x) {
    const int level = GreyRampLevel(x);
    for (int y = 1; y < kHeight - 1; ++y) bar.setPixel(x, y, qRgb(level, level, level));
  }
  return bar;
}

QImage HueRamp() {
  QImage bar = OpaqueBar();
  for (int x = kFirstInnerColumn; x <= kLastInnerColumn; ++x) {
    for (int y = 1; y < kHeight - 1; ++y) bar.setPixel(x, y, HueRampColor(x, y).rgb());
  }
  return bar;
}

template <std::size_t N>
QImage Scale(const std::array<int, N>& ticks) {
  QImage bar(kWidth, kHeight, QImage::Format_ARGB32);
  bar.fill(Qt::transparent);
  for (int x = 0; x < kWidth; ++x) {
    bar.setPixel(x, 2, kFrameGrey);
    bar.setPixel(x, 3, kFrameGrey);
  }
  for (const int x : ticks) {
    for (int y = 0; y < kHeight; ++y) bar.setPixel(x, y, kFrameGrey);
  }
  return bar;
}

// The marker's pixels: '.' transparent, 'L' light-grey outline, 'D' dark-grey outline, 'g' light
// green, 'G' green, 'W' body.
constexpr std::array<const char*, 8> kMarkerRows = {
    "....D....",  //
    "...LWD...",  //
    "..LgWGD..",  //
    ".LgWWWGD.",  //
    "LgWWWWWGD",  //
    "LWWWWWWGD",  //
    "LGGGGGGGD",  //
    ".DDDDDDD.",  //
};

QRgb MarkerColor(char code) {
  switch (code) {
    case 'L':
      return qRgb(144, 144, 144);
    case 'D':
      return qRgb(89, 89, 89);
    case 'g':
      return qRgb(136, 223, 135);
    case 'G':
      return qRgb(44, 184, 42);
    case 'W':
      return qRgb(245, 245, 242);
    default:
      return qRgba(0, 0, 0, 0);
  }
}

QImage DrawMarker() {
  QImage marker(9, 8, QImage::Format_ARGB32);
  for (int y = 0; y < marker.height(); ++y) {
    for (int x = 0; x < marker.width(); ++x) marker.setPixel(x, y, MarkerColor(kMarkerRows[y][x]));
  }
  return marker;
}

}  // namespace

QImage BarPicture(int index) {
  static const std::array<QImage, 4> bars = {GreyRamp(), HueRamp(), Scale(kCentreTicks),
                                             Scale(kQuarterTicks)};
  return bars.at(static_cast<std::size_t>(index));
}

QImage MarkerPicture() {
  static const QImage marker = DrawMarker();
  return marker;
}

}  // namespace tintfolio
