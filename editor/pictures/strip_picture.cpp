#include "editor/pictures/strip_picture.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "color/color_math.h"
#include "editor/pictures/window_colors.h"
#include "resources/pictures.h"

namespace tintfolio {
namespace {

constexpr int kDefaultBarHeight = 6;
constexpr QRgb kSatBarFrame = qRgb(128, 128, 128);

void FillSatBarRow(QImage& bar, float hue) {
  uchar* row = bar.scanLine(0);
  const double columns = bar.width();
  for (int i = 0; i < bar.width(); ++i) {
    const Rgb color = HsvToRgb(hue, static_cast<float>(i / columns), 1.0f);
    row[3 * i] = static_cast<uchar>(UnitToLevel(color.r));
    row[3 * i + 1] = static_cast<uchar>(UnitToLevel(color.g));
    row[3 * i + 2] = static_cast<uchar>(UnitToLevel(color.b));
  }
}

void StretchRowZero(QImage& bar) {
  for (int y = 1; y < bar.height(); ++y) {
    std::memcpy(bar.scanLine(y), bar.constScanLine(0), 3 * static_cast<std::size_t>(bar.width()));
  }
}

// A frame one default pixel wide: as many pixels as the bar's height has default rows' worth.
void DrawFrame(QImage& bar, QRgb color) {
  const int thickness = std::max(1, bar.height() / kDefaultBarHeight);
  for (int y = 0; y < bar.height(); ++y) {
    const bool edgeRow = y < thickness || y >= bar.height() - thickness;
    for (int x = 0; x < bar.width(); ++x) {
      if (edgeRow || x < thickness || x >= bar.width() - thickness) bar.setPixel(x, y, color);
    }
  }
}

}  // namespace

QImage SatBarPicture(float hue, QSize size) {
  QImage bar(size, QImage::Format_RGB888);
  FillSatBarRow(bar, hue);
  StretchRowZero(bar);
  DrawFrame(bar, kSatBarFrame);
  return bar;
}

BarDrawing FixedBar(int index) {
  return [index](QSize size) { return BarPicture(index, size); };
}

BarDrawing SaturationBar(float hue) {
  return [hue](QSize size) { return SatBarPicture(hue, size); };
}

QImage StripPicture(QSize size, const QImage& bar, const QImage& marker, int markerColumn,
                    double scale) {
  QImage strip(size, QImage::Format_RGB32);
  strip.fill(ToQColor(kWindowColor));
  QPainter painter(&strip);
  const auto pixels = [scale](int units) { return static_cast<int>(std::lround(units * scale)); };
  painter.drawImage(pixels(kStripBarLeft), 0, bar);
  painter.drawImage(pixels(markerColumn), pixels(kStripMarkerTop), marker);
  painter.end();
  return strip;
}

}  // namespace tintfolio
