#include "editor/pictures/strip_picture.h"

#include <QPainter>
#include <cstring>

#include "color/color_math.h"
#include "editor/pictures/window_colors.h"

namespace tintfolio {
namespace {

constexpr int kBarWidth = 127;
constexpr int kBarHeight = 6;
constexpr QRgb kSatBarFrame = qRgb(128, 128, 128);

void FillSatBarRow(QImage& bar, float hue) {
  uchar* row = bar.scanLine(0);
  for (int i = 0; i < kBarWidth; ++i) {
    const Rgb color = HsvToRgb(hue, static_cast<float>(i / 127.0), 1.0f);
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

void DrawFrame(QImage& bar, QRgb color) {
  for (int x = 0; x < bar.width(); ++x) {
    bar.setPixel(x, 0, color);
    bar.setPixel(x, bar.height() - 1, color);
  }
  for (int y = 0; y < bar.height(); ++y) {
    bar.setPixel(0, y, color);
    bar.setPixel(bar.width() - 1, y, color);
  }
}

}  // namespace

QImage SatBarPicture(float hue) {
  QImage bar(kBarWidth, kBarHeight, QImage::Format_RGB888);
  FillSatBarRow(bar, hue);
  StretchRowZero(bar);
  DrawFrame(bar, kSatBarFrame);
  return bar;
}

QImage StripPicture(QSize size, const QImage& bar, const QImage& marker, int markerColumn) {
  QImage strip(size, QImage::Format_RGB888);
  strip.fill(ToQColor(kWindowColor));
  QPainter painter(&strip);
  painter.drawImage(kStripBarLeft, 0, bar);
  painter.drawImage(markerColumn, 6, marker);
  painter.end();
  return strip;
}

}  // namespace tintfolio
