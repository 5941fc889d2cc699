#include "editor/widgets/picture_widget.h"

#include <QPainter>
#include <QPen>
#include <cmath>

namespace tintfolio {

PictureWidget::PictureWidget(QWidget* parent, QSize defaultSize)
    : QWidget(parent), defaultSize_(defaultSize) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  if (!defaultSize_.isEmpty()) resize(defaultSize_);
}

QSize PictureWidget::sizeHint() const {
  return defaultSize_.isEmpty() ? QWidget::sizeHint() : defaultSize_;
}

QSize PictureWidget::minimumSizeHint() const {
  return defaultSize_.isEmpty() ? QWidget::minimumSizeHint() : defaultSize_;
}

qreal PictureWidget::PictureScale() const { return devicePixelRatioF(); }

// A fractional ratio rounds up, so the picture covers the last, partly shown pixel as well.
QSize PictureWidget::PictureSize() const {
  const qreal scale = PictureScale();
  return {static_cast<int>(std::ceil(width() * scale)),
          static_cast<int>(std::ceil(height() * scale))};
}

QRect PictureWidget::CentredSquare() const {
  const int side = std::min(width(), height());
  return {(width() - side) / 2, (height() - side) / 2, side, side};
}

void PictureWidget::ShowPicture(const QImage& picture) { ShowPicture(picture, {}, Qt::black); }

// A picture that covers the widget exactly, in its pixels, pixel ratio and format, is shown as it
// is; any other is laid over `around` in a picture of the widget's pixels first.
void PictureWidget::ShowPicture(const QImage& picture, QPoint at, const QColor& around) {
  QImage shown = picture;
  if (at != QPoint() || picture.size() != PictureSize() ||
      picture.devicePixelRatio() != PictureScale() || picture.format() != QImage::Format_RGB888) {
    shown = QImage(PictureSize(), QImage::Format_RGB888);
    shown.setDevicePixelRatio(PictureScale());
    shown.fill(around);
    QPainter painter(&shown);
    painter.drawImage(at, picture);
  }
  if (shown == picture_ && shown.devicePixelRatio() == picture_.devicePixelRatio()) return;
  picture_ = std::move(shown);
  screen_ = picture_.convertToFormat(QImage::Format_RGB32);
  update();
}

void PictureWidget::Recompose() { ShowPicture(QImage(picture_)); }

// A move to a screen of another device pixel ratio needs a picture with as many pixels as the
// new screen gives the widget.
bool PictureWidget::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::ScreenChangeInternal &&
      picture_.devicePixelRatio() != PictureScale()) {
    Recompose();
  }
  return handled;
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
  if (picture_.size() == PictureSize()) return;
  Recompose();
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
