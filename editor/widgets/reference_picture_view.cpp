/*
 * Shows a picture under a view state of zoom, picture point at the widget's middle, and whether it
 * is fitted. Zooming, panning, fitting and restored states all end in ChangeView, which limits the
 * state, repaints, looks up the hovered pixel again and emits viewChanged. Painting and pixel
 * lookup both derive from that state, so they must use the same mapping. Mouse and key handlers
 * share panFrom_ and spaceHeld_ to decide between panning and picking a pixel.
 */
#include "editor/widgets/reference_picture_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <utility>

namespace tintfolio {
namespace {

constexpr double kMostZoom = 64.0;
// Zooming out stops when the whole picture takes this part of the view, or of its own size.
constexpr double kLeastZoomOfFit = 0.25;
constexpr double kWheelNotchZoom = 1.25;
constexpr double kKeyZoom = 1.5;
constexpr double kAngleOfNotch = 120.0;  // eighths of a degree
// The magnified view beside the cursor: so many picture pixels across, each so many screen
// pixels wide, this far from the cursor.
constexpr int kLoupePixels = 11;
constexpr int kLoupeScale = 8;
constexpr int kLoupeDistance = 16;

// Formats the painter draws from as they are; others would be converted on every paint.
bool IsDrawnDirectly(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
         format == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

ReferencePictureView::ReferencePictureView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
}

QSize ReferencePictureView::sizeHint() const { return {320, 320}; }

void ReferencePictureView::SetPicture(const QImage& picture) {
  picture_ = picture;
  // Only painting uses the converted copy; picture_ keeps the format it was given.
  shown_ = IsDrawnDirectly(picture.format())
               ? picture
               : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  panFrom_.reset();
  view_ = {};
  FitToView();
  // ChangeView returns early if the fitted state equals the one just reset, so the new picture's
  // repaint and hover cannot be left to it.
  update();
  Hover(hover_);
}

void ReferencePictureView::SetViewState(const PictureViewState& state) {
  // A fitted state's own zoom and centre are dropped and worked out again for this widget's size.
  if (state.fitted) return FitToView();
  ChangeView(state);
}

double ReferencePictureView::FittedZoom() const {
  if (picture_.isNull() || width() <= 0 || height() <= 0) return 1.0;
  // The tighter side decides: an 800 x 400 picture in a 400 x 300 view gives min(0.5, 0.75) = 0.5.
  return std::min(static_cast<double>(width()) / picture_.width(),
                  static_cast<double>(height()) / picture_.height());
}

void ReferencePictureView::FitToView() {
  const QPointF middle = QRectF(picture_.rect()).center();
  ChangeView({FittedZoom(), picture_.isNull() ? QPointF() : middle, true});
}

void ReferencePictureView::ZoomAbout(double factor, QPointF anchor) {
  // A fitted zoom of 0.5 allows down to 0.125; a small picture fitted at 4 allows down to 0.25.
  const double leastZoom = std::min(FittedZoom(), 1.0) * kLeastZoomOfFit;
  const double zoom = std::clamp(view_.zoom * factor, leastZoom, kMostZoom);
  const QPointF fixed = ViewToPicture(anchor);
  const QPointF middle = QRectF(rect()).center();
  // Keeps the picture point under the anchor in place. With the middle at 100, the centre at 50
  // and zoom 1, anchor 150 lies on point 100; at zoom 2 the centre becomes 100 - 50 / 2 = 75, and
  // 150 still shows 100.
  ChangeView({zoom, fixed - (anchor - middle) / zoom, false});
}

void ReferencePictureView::PanBy(QPointF offset) {
  // Moving the picture right means centring on a point further left, hence the minus; dividing by
  // the zoom turns view units into picture pixels.
  ChangeView({view_.zoom, view_.center - offset / view_.zoom, false});
}

void ReferencePictureView::ChangeView(const PictureViewState& state) {
  PictureViewState clamped = state;
  // A zero zoom would be divided by in ViewToPicture, and std::min would let a NaN through. The
  // lower limit is applied in ZoomAbout alone.
  if (!std::isfinite(clamped.zoom) || clamped.zoom <= 0) clamped.zoom = FittedZoom();
  clamped.zoom = std::min(clamped.zoom, kMostZoom);
  if (!std::isfinite(clamped.center.x()) || !std::isfinite(clamped.center.y())) {
    clamped.center = QRectF(picture_.rect()).center();
  }
  if (clamped == view_) return;
  view_ = clamped;
  update();
  // A cursor at rest now lies over another pixel.
  Hover(hover_);
  Q_EMIT viewChanged();
}

QPointF ReferencePictureView::PictureToView(QPointF point) const {
  return (point - view_.center) * view_.zoom + QRectF(rect()).center();
}

QPointF ReferencePictureView::ViewToPicture(QPointF point) const {
  return (point - QRectF(rect()).center()) / view_.zoom + view_.center;
}

std::optional<QPoint> ReferencePictureView::PixelAt(QPointF point) const {
  const QPointF at = ViewToPicture(point);
  // Casting alone would turn -0.3 into 0 and count a point just outside as the first pixel; floor
  // gives -1.
  const QPoint pixel(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
  if (!picture_.rect().contains(pixel)) return std::nullopt;
  return pixel;
}

bool ReferencePictureView::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) return true;
  return QWidget::event(event);
}

void ReferencePictureView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // The widget is marked as painting opaquely, so Qt clears nothing beneath it and the whole
  // repainted area must be filled here.
  painter.fillRect(event->rect(), palette().color(QPalette::Dark));
  if (shown_.isNull()) return;
  const QPointF middle = QRectF(rect()).center();
  // Applied from the last call to the first, this is the mapping of PictureToView; the two must
  // stay in step.
  const QTransform transform = QTransform()
                                   .translate(middle.x(), middle.y())
                                   .scale(view_.zoom, view_.zoom)
                                   .translate(-view_.center.x(), -view_.center.y());
  // Only the picture pixels under the repainted area, with a pixel's margin for the edges.
  const QRect source = transform.inverted()
                           .mapRect(QRectF(event->rect()))
                           .toAlignedRect()
                           .adjusted(-1, -1, 1, 1)
                           .intersected(shown_.rect());
  if (!source.isEmpty()) {
    painter.save();
    painter.setTransform(transform);
    // Smoothing only when reduced keeps enlarged pixels sharp-edged.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, view_.zoom < 1.0);
    painter.drawImage(QRectF(source), shown_, source);
    painter.restore();
  }
  PaintLoupe(painter);
}

QRect ReferencePictureView::LoupeRect(QPointF at) const {
  // 11 * 8 plus a one-pixel frame on both sides makes 90. In a view 320 wide, a cursor at x = 250
  // would need 266 + 90 = 356, so the loupe goes to its left, at 250 - 16 - 90 = 144.
  const int side = kLoupePixels * kLoupeScale + 2;
  QPoint corner = at.toPoint() + QPoint(kLoupeDistance, kLoupeDistance);
  if (corner.x() + side > width()) corner.rx() = at.toPoint().x() - kLoupeDistance - side;
  if (corner.y() + side > height()) corner.ry() = at.toPoint().y() - kLoupeDistance - side;
  return {corner, QSize(side, side)};
}

void ReferencePictureView::PaintLoupe(QPainter& painter) const {
  if (!hover_) return;
  const std::optional<QPoint> pixel = PixelAt(*hover_);
  if (!pixel) return;
  const QRect frame = LoupeRect(*hover_);
  const QRect inside = frame.adjusted(1, 1, -1, -1);
  const QRect source(*pixel - QPoint(kLoupePixels / 2, kLoupePixels / 2),
                     QSize(kLoupePixels, kLoupePixels));
  const QRect shown = source.intersected(shown_.rect());
  painter.fillRect(inside, palette().color(QPalette::Dark));
  // Near an edge the source is cut, and what remains is shifted to keep its place: for pixel
  // column 2 the source starts at -3, so the picture begins 3 * 8 = 24 pixels in and the rest
  // stays dark.
  painter.drawImage(QRect(inside.topLeft() + (shown.topLeft() - source.topLeft()) * kLoupeScale,
                          shown.size() * kLoupeScale),
                    shown_, shown);
  painter.setPen(Qt::black);
  painter.drawRect(frame.adjusted(0, 0, -1, -1));
  painter.setPen(Qt::white);
  const QPoint centre = inside.topLeft() + QPoint(kLoupePixels / 2, kLoupePixels / 2) * kLoupeScale;
  // A one-pixel outline covers one more pixel than the rectangle's size, so this runs just outside
  // the 8 x 8 block.
  painter.drawRect(QRect(centre, QSize(kLoupeScale, kLoupeScale)).adjusted(-1, -1, 0, 0));
}

void ReferencePictureView::Hover(std::optional<QPointF> at) {
  // The old place is marked for repainting before hover_ is replaced, or the loupe would leave a
  // copy behind.
  if (hover_) update(LoupeRect(*hover_));
  hover_ = at;
  if (hover_) update(LoupeRect(*hover_));
  Q_EMIT pixelHovered(hover_ ? PixelAt(*hover_) : std::nullopt);
}

void ReferencePictureView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (view_.fitted) FitToView();
}

void ReferencePictureView::wheelEvent(QWheelEvent* event) {
  const int angle = event->angleDelta().y();
  if (angle == 0 || picture_.isNull()) return event->ignore();
  // Parts of a notch count in proportion: two turns of 60 multiply by the square root of 1.25
  // each, together by 1.25.
  ZoomAbout(std::pow(kWheelNotchZoom, angle / kAngleOfNotch), event->position());
  event->accept();
}

void ReferencePictureView::mousePressEvent(QMouseEvent* event) {
  const bool pans =
      event->button() == Qt::MiddleButton || (event->button() == Qt::LeftButton && spaceHeld_);
  if (pans) {
    panFrom_ = event->position();
    setCursor(Qt::ClosedHandCursor);
    return;
  }
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  if (const std::optional<QPoint> pixel = PixelAt(event->position())) {
    Q_EMIT pixelClicked(*pixel, event->modifiers());
  }
}

void ReferencePictureView::mouseMoveEvent(QMouseEvent* event) {
  if (panFrom_) {
    // Each step is measured from the previous event, not from the press, as the view has already
    // moved that far.
    const QPointF from = *std::exchange(panFrom_, event->position());
    PanBy(event->position() - from);
  }
  Hover(event->position());
}

void ReferencePictureView::mouseReleaseEvent(QMouseEvent* event) {
  // The button just released is no longer in buttons(), so a pan goes on while the other one is
  // held.
  if (!panFrom_ || event->buttons() & (Qt::MiddleButton | Qt::LeftButton)) return;
  panFrom_.reset();
  if (spaceHeld_) return setCursor(Qt::OpenHandCursor);
  unsetCursor();
}

void ReferencePictureView::keyPressEvent(QKeyEvent* event) {
  const QPointF middle = QRectF(rect()).center();
  switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      return ZoomAbout(kKeyZoom, middle);
    case Qt::Key_Minus:
      return ZoomAbout(1.0 / kKeyZoom, middle);
    case Qt::Key_0:
      return FitToView();
    case Qt::Key_Space:
      // Holding the key repeats presses and releases; both are skipped, so spaceHeld_ changes only
      // with the real ones.
      if (!event->isAutoRepeat()) {
        spaceHeld_ = true;
        if (!panFrom_) setCursor(Qt::OpenHandCursor);
      }
      return;
    default:
      return QWidget::keyPressEvent(event);
  }
}

void ReferencePictureView::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Space || event->isAutoRepeat()) {
    return QWidget::keyReleaseEvent(event);
  }
  spaceHeld_ = false;
  // During a pan the closed hand stays; the mouse release then picks the cursor from spaceHeld_.
  if (!panFrom_) unsetCursor();
}

void ReferencePictureView::leaveEvent(QEvent* event) {
  Hover(std::nullopt);
  QWidget::leaveEvent(event);
}

}  // namespace tintfolio
