#include "editor/strip_picture.h"

#include <QPainter>
#include <cstring>

#include "colour/colour_math.h"
#include "editor/strip_scale.h"

namespace tintfolio {
namespace {

constexpr int kBarWidth = 127;
constexpr int kBarHeight = 6;
constexpr QRgb kSatBarFrame = qRgb(128, 128, 128);
const QColor kWindowColour(214, 214, 214);

void FillSatBarRow(QImage& bar, float hue) {
  uchar* row = bar.scanLine(0);
  for (int i = 0; i < kBarWidth; ++i) {
    const Rgb colour = HsvToRgb(hue, static_cast<float>(i / 127.0), 1.0f);
    row[3 * i] = static_cast<uchar>(UnitToLevel(colour.r));
    row[3 * i + 1] = static_cast<uchar>(UnitToLevel(colour.g));
    row[3 * i + 2] = static_cast<uchar>(UnitToLevel(colour.b));
  }
}

void StretchRowZero(QImage& bar) {
  for (int y = 1; y < bar.height(); ++y) {
    std::memcpy(bar.scanLine(y), bar.constScanLine(0), 3 * static_cast<std::size_t>(bar.width()));
  }
}

void DrawFrame(QImage& bar, QRgb colour) {
  for (int x = 0; x < bar.width(); ++x) {
    bar.setPixel(x, 0, colour);
    bar.setPixel(x, bar.height() - 1, colour);
  }
  for (int y = 0; y < bar.height(); ++y) {
    bar.setPixel(0, y, colour);
    bar.setPixel(bar.width() - 1, y, colour);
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
  strip.fill(kWindowColour);
  QPainter painter(&strip);
  painter.drawImage(kStripBarLeft, 0, bar);
  painter.drawImage(markerColumn, 6, marker);
  painter.end();
  return strip;
}

}  // namespace tintfolio
