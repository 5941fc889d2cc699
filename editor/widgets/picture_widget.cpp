#include "editor/widgets/picture_widget.h"

#include <QPainter>
#include <QPen>

namespace tintfolio {

PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// A picture of the widget's size and format is shown as it is; any other is cut or padded with
// black to the widget's size first.
void PictureWidget::ShowPicture(const QImage& picture) {
  QImage shown = picture;
  if (picture.size() != size() || picture.format() != QImage::Format_RGB888) {
    shown = QImage(size(), QImage::Format_RGB888);
    shown.fill(Qt::black);
    QPainter painter(&shown);
    painter.drawImage(0, 0, picture);
  }
  if (shown == picture_) return;
  picture_ = std::move(shown);
  screen_ = picture_.convertToFormat(QImage::Format_RGB32);
  update();
}

// The focus frame is a dotted line round the widget, drawn on screen only: the picture stays as
// composed.
void PictureWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, screen_);
  if (!hasFocus()) return;
  painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PictureWidget::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void PictureWidget::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void PictureWidget::resizeEvent(QResizeEvent*) {
  if (picture_.size() == size()) return;
  ShowPicture(QImage(picture_));
}

int PictureWidget::TakeWheelNotches(const QWheelEvent& event) {
  constexpr int kEighthsPerNotch = 120;
  const QPoint turn = event.angleDelta();
  wheelEighths_ += turn.y() != 0 ? turn.y() : turn.x();
  const int notches = wheelEighths_ / kEighthsPerNotch;
  wheelEighths_ -= notches * kEighthsPerNotch;
  return notches;
}

}  // namespace tintfolio
