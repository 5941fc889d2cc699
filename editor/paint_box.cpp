#include "editor/paint_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <cstring>
#include <utility>

namespace tintfolio {

namespace {

bool CoversOpaquely(const QImage& picture, int x, int y, QSize size) {
  return x == 0 && y == 0 && picture.size() == size && !picture.hasAlphaChannel();
}

}  // namespace

PaintBox::PaintBox(QWidget* parent, int tag) : QWidget(parent), tag_(tag) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::CopyImage(const QImage& picture, int x, int y) {
  FitSurfaceToSize();
  // A picture that hides the whole surface is copied byte for byte. The surface keeps pixels of
  // its own: were it to share the window's picture, recomposing that in place would copy it first.
  if (CoversOpaquely(picture, x, y, surface_.size())) {
    const QImage opaque = picture.convertToFormat(QImage::Format_RGB888);
    std::memcpy(surface_.bits(), opaque.constBits(),
                static_cast<std::size_t>(opaque.sizeInBytes()));
  } else {
    QPainter painter(&surface_);
    painter.drawImage(x, y, picture);
  }
  // A handler's copy is shown right after it returns; asking again would repaint forever.
  if (inPaintHandler_) return;
  surfaceCopied_ = true;
  update();
}

void PaintBox::paintEvent(QPaintEvent*) {
  const bool copiedSinceLastPaint = std::exchange(surfaceCopied_, false);
  const bool firstPaintSinceShown = std::exchange(shownUnpainted_, false);
  if (onPaint && (firstPaintSinceShown || !copiedSinceLastPaint)) {
    inPaintHandler_ = true;
    onPaint(*this);
    inPaintHandler_ = false;
  }
  // Qt blends 24-bit pixels onto the window's 32-bit ones pixel by pixel, on helper threads for
  // larger boxes; converted first, they are copied.
  QPainter painter(this);
  painter.drawImage(0, 0, surface_.convertToFormat(QImage::Format_RGB32));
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

// A box that comes into view is painted afresh, whatever was copied onto it before: another
// box's paint handler may draw part of it first, as the hue strip does on the saturation strip.
void PaintBox::showEvent(QShowEvent*) { shownUnpainted_ = true; }

void PaintBox::mousePressEvent(QMouseEvent* event) { Dispatch(onMouseDown, event); }

void PaintBox::mouseMoveEvent(QMouseEvent* event) { Dispatch(onMouseMove, event); }

void PaintBox::mouseReleaseEvent(QMouseEvent* event) { Dispatch(onMouseUp, event); }

void PaintBox::Dispatch(const MouseHandler& handler, QMouseEvent* event) {
  if (!handler) return;
  const QPoint at = event->position().toPoint();
  handler(*this, event->button(), event->modifiers(), at.x(), at.y());
}

}  // namespace tintfolio
