#include <QColor>
#include <QPainter>
#include <cmath>
#include <numbers>

#include "resources/pictures.h"

namespace tintfolio {
namespace {

const QColor kOutline(64, 64, 64);
const QColor kBarGrey(128, 128, 128);
const QColor kPaper(255, 255, 255);
const QColor kFold(192, 192, 192);
const QColor kBinBody(160, 160, 160);

QImage Blank(int width, int height) {
  QImage picture(width, height, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  return picture;
}

void Row(QImage& picture, int y, int fromX, int toX, const QColor& color) {
  for (int x = fromX; x <= toX; ++x) picture.setPixelColor(x, y, color);
}

void Column(QImage& picture, int x, int fromY, int toY, const QColor& color) {
  for (int y = fromY; y <= toY; ++y) picture.setPixelColor(x, y, color);
}

}  // namespace

// A disc of hues around its centre, white in the middle, with a dark rim.
QImage WheelGlyph() {
  QImage glyph = Blank(12, 12);
  constexpr double kCentre = 5.5;
  constexpr double kRadius = 5.6;
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 12; ++x) {
      const double dx = x - kCentre;
      const double dy = y - kCentre;
      const double distance = std::hypot(dx, dy);
      if (distance > kRadius) continue;
      if (distance > kRadius - 1) {
        glyph.setPixelColor(x, y, kOutline);
        continue;
      }
      const double degrees = -std::atan2(dy, dx) * 180 / std::numbers::pi;
      const double hue = degrees < 0 ? degrees + 360 : degrees;
      const double saturation = std::min(distance / (kRadius - 1), 1.0);
      glyph.setPixelColor(
          x, y,
          QColor::fromHsvF(static_cast<float>(hue / 360), static_cast<float>(saturation), 1.0f));
    }
  }
  return glyph;
}

// A horizontal bar with end ticks across the middle, and a marker pointing up at its centre.
QImage SliderGlyph() {
  QImage glyph = Blank(12, 12);
  Row(glyph, 5, 0, 11, kBarGrey);
  Column(glyph, 0, 3, 7, kBarGrey);
  Column(glyph, 11, 3, 7, kBarGrey);
  glyph.setPixelColor(5, 7, kOutline);
  glyph.setPixelColor(6, 7, kOutline);
  Row(glyph, 8, 4, 7, kOutline);
  Row(glyph, 9, 3, 8, kOutline);
  return glyph;
}

// A lidded bin with a handle on top and ribs down its body.
QImage WasteBinGlyph() {
  QImage glyph = Blank(10, 12);
  Row(glyph, 0, 3, 6, kOutline);
  Row(glyph, 1, 0, 9, kOutline);
  Row(glyph, 2, 0, 9, kOutline);
  for (int y = 3; y <= 11; ++y) Row(glyph, y, 1, 8, kBinBody);
  Column(glyph, 1, 3, 11, kOutline);
  Column(glyph, 8, 3, 11, kOutline);
  Row(glyph, 11, 1, 8, kOutline);
  for (int x : {3, 6}) Column(glyph, x, 4, 9, kOutline);
  return glyph;
}

// A white sheet with its top-right corner folded down.
QImage SheetGlyph() {
  QImage glyph = Blank(10, 10);
  for (int y = 0; y <= 9; ++y) Row(glyph, y, 1, 8, kPaper);
  Column(glyph, 1, 0, 9, kOutline);
  Column(glyph, 8, 3, 9, kOutline);
  Row(glyph, 9, 1, 8, kOutline);
  Row(glyph, 0, 1, 5, kOutline);
  for (int i = 0; i <= 3; ++i) {
    glyph.setPixelColor(5 + i, i, kOutline);
    for (int x = 6 + i; x <= 8; ++x) glyph.setPixelColor(x, i, Qt::transparent);
  }
  Row(glyph, 3, 5, 7, kOutline);
  Column(glyph, 5, 1, 3, kOutline);
  glyph.setPixelColor(6, 2, kFold);
  return glyph;
}

}  // namespace tintfolio
