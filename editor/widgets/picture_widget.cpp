#include "editor/widgets/picture_widget.h"

#include <QPainter>
#include <QPen>
#include <cmath>
#include <cstring>
#include <utility>

#include "editor/platform/repaint_pacer.h"

namespace tintfolio {
namespace {

constexpr QImage::Format kScreenFormat = QImage::Format_RGB32;
constexpr std::size_t kBytesPerPixel = sizeof(QRgb);

// Hands `step` each row where `pixels`, laid with its top-left corner at `corner`, covers
// `shown`: the row of `shown` and that of `pixels` from the first covered pixel on, and the bytes
// covered. Stops at the first row `step` returns false for, and says whether it went through.
template <typename Shown, typename Step>
bool EveryCoveredRow(Shown& shown, QPoint corner, const QImage& pixels, Step step) {
  const QRect covered = QRect(corner, pixels.size()) & shown.rect();
  const auto bytes = static_cast<std::size_t>(covered.width()) * kBytesPerPixel;
  const auto shownLeft = static_cast<std::size_t>(covered.left()) * kBytesPerPixel;
  const auto pixelsLeft = static_cast<std::size_t>(covered.left() - corner.x()) * kBytesPerPixel;
  for (int y = covered.top(); y <= covered.bottom(); ++y) {
    if (!step(shown.scanLine(y) + shownLeft, pixels.constScanLine(y - corner.y()) + pixelsLeft,
              bytes)) {
      return false;
    }
  }
  return true;
}

bool SamePixels(const QImage& shown, QPoint corner, const QImage& pixels) {
  return EveryCoveredRow(shown, corner, pixels,
                         [](const uchar* row, const uchar* laid, auto bytes) {
                           return std::memcmp(row, laid, bytes) == 0;
                         });
}

void CopyPixels(const QImage& pixels, QPoint corner, QImage& shown) {
  EveryCoveredRow(shown, corner, pixels, [](uchar* row, const uchar* laid, auto bytes) {
    std::memcpy(row, laid, bytes);
    return true;
  });
}

}  // namespace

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

void PictureWidget::ShowPicture(const QImage& picture, QPoint at, const QColor& around) {
  const QImage pixels = ScreenPixels(picture, around);
  const qreal scale = PictureScale();
  const QPoint corner(qRound(at.x() * scale), qRound(at.y() * scale));
  const Placement placement{QRect(corner, pixels.size()), around};
  if (IsPlacedAt(placement)) {
    ShowInPlace(pixels, placement);
  } else {
    ShowAnew(pixels, placement);
  }
}

// `picture` in the window's pixels at the screen's pixel ratio: one drawn for another ratio
// enlarged or reduced pixel for pixel, a transparent one laid over `around`.
QImage PictureWidget::ScreenPixels(const QImage& picture, const QColor& around) const {
  const qreal scale = PictureScale();
  if (picture.devicePixelRatio() == scale && !picture.hasAlphaChannel()) {
    return picture.convertToFormat(kScreenFormat);
  }
  const QSizeF size = picture.deviceIndependentSize() * scale;
  QImage pixels(
      QSize(static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height()))),
      kScreenFormat);
  pixels.setDevicePixelRatio(scale);
  pixels.fill(around);
  QPainter(&pixels).drawImage(QPointF(0, 0), picture);
  return pixels;
}

bool PictureWidget::IsPlacedAt(const Placement& placement) const {
  return placement == placement_ && picture_.size() == PictureSize() &&
         picture_.devicePixelRatio() == PictureScale();
}

void PictureWidget::ShowAnew(const QImage& pixels, const Placement& placement) {
  QImage shown(PictureSize(), kScreenFormat);
  shown.setDevicePixelRatio(PictureScale());
  shown.fill(placement.around);
  CopyPixels(pixels, placement.rect.topLeft(), shown);
  placement_ = placement;
  if (shown == picture_ && shown.devicePixelRatio() == picture_.devicePixelRatio()) return;
  picture_ = std::move(shown);
  update();
}

// A drag hands over a picture per step, mostly in the place of the one before: writing it over
// that one and repainting its rectangle alone spares the whole widget's copy to the screen.
void PictureWidget::ShowInPlace(const QImage& pixels, const Placement& placement) {
  if (SamePixels(picture_, placement.rect.topLeft(), pixels)) return;
  CopyPixels(pixels, placement.rect.topLeft(), picture_);
  update(PlacedArea());
}

QRect PictureWidget::PlacedArea() const {
  if (placement_.rect.isEmpty()) return rect();
  const qreal scale = PictureScale();
  return QRectF(QPointF(placement_.rect.topLeft()) / scale, QSizeF(placement_.rect.size()) / scale)
      .toAlignedRect();
}

// What composes next most likely lies where the last picture lay.
void PictureWidget::ComposeInTime(std::function<void()> compose) {
  if (pacer_ == nullptr) return compose();
  pacer_->ComposeBeforeRepaint(*this, PlacedArea(), std::move(compose));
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
  painter.drawImage(0, 0, picture_);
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
