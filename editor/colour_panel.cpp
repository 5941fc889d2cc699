#include "editor/colour_panel.h"

#include <QPainter>

namespace tintfolio {

QColor ToQColor(TColor colour) { return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)); }

ColourPanel::ColourPanel(QWidget* parent, TColor colour) : QWidget(parent), colour_(colour) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ColourPanel::SetColor(TColor colour) {
  if (colour == colour_) return;
  colour_ = colour;
  update();
}

void ColourPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(colour_));
}

}  // namespace tintfolio
