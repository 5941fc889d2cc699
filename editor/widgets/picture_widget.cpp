#include "editor/widgets/picture_widget.h"

#include <QPainter>

namespace tintfolio {

PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureWidget::ShowPicture(const QImage& picture) {
  QImage shown(size(), QImage::Format_RGB888);
  shown.fill(Qt::black);
  QPainter painter(&shown);
  painter.drawImage(0, 0, picture);
  painter.end();
  if (shown == picture_) return;
  picture_ = std::move(shown);
  screen_ = picture_.convertToFormat(QImage::Format_RGB32);
  update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, screen_);
}

void PictureWidget::resizeEvent(QResizeEvent*) {
  if (picture_.size() == size()) return;
  ShowPicture(QImage(picture_));
}

}  // namespace tintfolio
