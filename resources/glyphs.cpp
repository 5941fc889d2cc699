#include "resources/pictures.h"

namespace tintfolio {
namespace {

QImage Blank(int width, int height) {
  QImage picture(width, height, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  return picture;
}

}  // namespace

QImage WheelGlyph() { return Blank(12, 12); }
QImage SliderGlyph() { return Blank(12, 12); }
QImage WasteBinGlyph() { return Blank(10, 12); }
QImage SheetGlyph() { return Blank(10, 10); }

}  // namespace tintfolio
