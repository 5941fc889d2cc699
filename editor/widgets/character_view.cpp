#include "editor/widgets/character_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <utility>

namespace tintfolio {

CharacterView::CharacterView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("characterView"));
  setMinimumSize(64, 64);
}

void CharacterView::ShowPicture() {
  if (!fitted_) setMinimumSize(picture_.size());
  updateGeometry();
  update();
}

void CharacterView::SetOutline(QImage outline) {
  outline_ = std::move(outline);
  update();
}

void CharacterView::SetFitted(bool fitted) {
  fitted_ = fitted;
  setMinimumSize(fitted ? QSize(64, 64) : picture_.size());
  updateGeometry();
  update();
}

QSize CharacterView::sizeHint() const {
  return picture_.isNull() ? QSize(480, 480) : picture_.size();
}

// Fitted: as large as the view allows, its proportions kept and centred; at 100 %: at the top
// left corner, at its own size.
QRect CharacterView::PictureRect() const {
  if (picture_.isNull()) return {};
  if (!fitted_) return {QPoint(0, 0), picture_.size()};
  const QSize size = picture_.size().scaled(this->size(), Qt::KeepAspectRatio);
  return {QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size};
}

void CharacterView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect target = PictureRect();
  if (target.isEmpty()) return;
  painter.setRenderHint(QPainter::SmoothPixmapTransform, target.size() != picture_.size());
  painter.drawImage(target, picture_);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  if (!outline_.isNull()) painter.drawImage(target, outline_);
}

void CharacterView::mousePressEvent(QMouseEvent* event) {
  const QRect target = PictureRect();
  if (event->button() != Qt::LeftButton || !target.contains(event->position().toPoint())) return;
  const QPointF offset = event->position() - target.topLeft();
  const int x = static_cast<int>(std::floor(offset.x() * picture_.width() / target.width()));
  const int y = static_cast<int>(std::floor(offset.y() * picture_.height() / target.height()));
  Q_EMIT pixelClicked({x, y});
}

}  // namespace tintfolio
