#include <QColor>
#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "resources/pictures.h"

namespace tintfolio {
namespace {

constexpr QRgb kFrameGrey = qRgb(144, 144, 144);

// The bars are drawn in the columns of the default 127 x 6 bar; a bar of another size spreads
// them over its own columns and thickens the frame, the line and the ticks with its height.
constexpr int kDefaultWidth = 127;
constexpr int kDefaultHeight = 6;
constexpr int kFirstInnerColumn = 1;
constexpr int kLastInnerColumn = kDefaultWidth - 2;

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

// The pixels of one default pixel's width in a bar of `size`: the frame's, a tick's, a row's.
int Thickness(QSize size) { return std::max(1, size.height() / kDefaultHeight); }

// Where inner column `column` of a bar of `size` falls among the default inner columns.
double DefaultInnerColumn(int column, QSize size) {
  const int frame = Thickness(size);
  return kFirstInnerColumn + static_cast<double>(column - frame) *
                                 (kLastInnerColumn - kFirstInnerColumn) /
                                 (size.width() - 1 - 2 * frame);
}

QImage OpaqueBar(QSize size) {
  QImage bar(size, QImage::Format_RGB888);
  bar.fill(kFrameGrey);
  return bar;
}

int GreyRampLevel(double column) {
  for (std::size_t k = 1; k < kGreyRamp.size(); ++k) {
    const RampKnot from = kGreyRamp[k - 1];
    const RampKnot to = kGreyRamp[k];
    if (column <= to.column) {
      const double t = (column - from.column) / (to.column - from.column);
      return static_cast<int>(from.level + t * (to.level - from.level) + 0.5);
    }
  }
  return kGreyRamp.back().level;
}

QColor HueRampColor(double column, bool edgeRow) {
  const double hue = kFirstHue + (column - kFirstInnerColumn) * (kLastHue - kFirstHue) /
                                     (kLastInnerColumn - kFirstInnerColumn);
  const double saturation = edgeRow ? kEdgeSaturation : 1.0;
  return QColor::fromHsvF(static_cast<float>(hue / 360), static_cast<float>(saturation), 1.0f);
}

// Fills the inside of the frame column by column with `colorAt(default column, edge row)`.
template <typename ColorAt>
QImage FramedRamp(QSize size, ColorAt colorAt) {
  QImage bar = OpaqueBar(size);
  const int frame = Thickness(size);
  for (int x = frame; x < size.width() - frame; ++x) {
    const double column = DefaultInnerColumn(x, size);
    for (int y = frame; y < size.height() - frame; ++y) {
      const bool edgeRow = y < 2 * frame || y >= size.height() - 2 * frame;
      bar.setPixel(x, y, colorAt(column, edgeRow));
    }
  }
  return bar;
}

QImage GreyRamp(QSize size) {
  return FramedRamp(size, [](double column, bool) {
    const int level = GreyRampLevel(column);
    return qRgb(level, level, level);
  });
}

QImage HueRamp(QSize size) {
  return FramedRamp(
      size, [](double column, bool edgeRow) { return HueRampColor(column, edgeRow).rgb(); });
}

template <std::size_t N>
QImage Scale(QSize size, const std::array<int, N>& ticks) {
  const int thickness = Thickness(size);
  QImage bar(size, QImage::Format_ARGB32);
  bar.fill(Qt::transparent);
  for (int x = 0; x < size.width(); ++x) {
    for (int y = 2 * thickness; y < 4 * thickness; ++y) bar.setPixel(x, y, kFrameGrey);
  }
  for (const int tick : ticks) {
    const int left = static_cast<int>(
        std::lround(tick * static_cast<double>(size.width() - thickness) / (kDefaultWidth - 1)));
    for (int x = left; x < left + thickness; ++x) {
      for (int y = 0; y < size.height(); ++y) bar.setPixel(x, y, kFrameGrey);
    }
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

QImage BarPicture(int index, QSize size) {
  switch (index) {
    case 0:
      return GreyRamp(size);
    case 1:
      return HueRamp(size);
    case 2:
      return Scale(size, kCentreTicks);
    case 3:
      return Scale(size, kQuarterTicks);
    default:
      throw std::out_of_range("no bar picture " + std::to_string(index));
  }
}

QImage MarkerPicture() {
  static const QImage marker = DrawMarker();
  return marker;
}

}  // namespace tintfolio
