#include "editor/paint_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace tintfolio {

PaintBox::PaintBox(QWidget* parent, int tag) : QWidget(parent), tag_(tag) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::CopyImage(const QImage& picture, int x, int y) {
  FitSurfaceToSize();
  QPainter painter(&surface_);
  painter.drawImage(x, y, picture);
  painter.end();
  // Asking for a repaint from inside paintEvent would start the next paint straight away.
  if (!painting_) update();
}

void PaintBox::paintEvent(QPaintEvent*) {
  painting_ = true;
  if (onPaint) onPaint(*this);
  painting_ = false;
  QPainter painter(this);
  painter.drawImage(0, 0, surface_);
}

void PaintBox::resizeEvent(QResizeEvent*) { FitSurfaceToSize(); }

// A hidden box learns its size only when shown; a copy may come before that.
void PaintBox::FitSurfaceToSize() {
  if (surface_.size() == size()) return;
  QImage resized(size(), QImage::Format_RGB888);
  resized.fill(Qt::black);
  QPainter painter(&resized);
  painter.drawImage(0, 0, surface_);
  painter.end();
  surface_ = std::move(resized);
}

void PaintBox::mousePressEvent(QMouseEvent* event) { Dispatch(onMouseDown, event); }

void PaintBox::mouseMoveEvent(QMouseEvent* event) { Dispatch(onMouseMove, event); }

void PaintBox::mouseReleaseEvent(QMouseEvent* event) { Dispatch(onMouseUp, event); }

void PaintBox::Dispatch(const MouseHandler& handler, QMouseEvent* event) {
  if (!handler) return;
  const QPoint at = event->position().toPoint();
  handler(*this, event->button(), event->modifiers(), at.x(), at.y());
}

}  // namespace tintfolio
