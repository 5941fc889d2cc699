#include "editor/widgets/color_swatch.h"

#include <QPainter>

#include "editor/pictures/window_colors.h"

namespace tintfolio {

ColorSwatch::ColorSwatch(QWidget* parent, TColor color) : QWidget(parent), color_(color) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ColorSwatch::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  update();
}

void ColorSwatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(color_));
}

}  // namespace tintfolio
