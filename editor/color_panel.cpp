#include "editor/color_panel.h"

#include <QPainter>

namespace tintfolio {

QColor ToQColor(TColor color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

ColorPanel::ColorPanel(QWidget* parent, TColor color) : QWidget(parent), color_(color) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ColorPanel::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  update();
}

void ColorPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(color_));
}

}  // namespace tintfolio
