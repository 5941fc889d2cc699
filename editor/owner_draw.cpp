#include "editor/owner_draw.h"

#include <QPainter>
#include <QStylePainter>

namespace tintfolio {

OwnerDrawDelegate::OwnerDrawDelegate(QObject* parent, int itemHeight, DrawItemHandler drawItem)
    : QStyledItemDelegate(parent), itemHeight_(itemHeight), drawItem_(std::move(drawItem)) {}

void OwnerDrawDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  painter->save();
  painter->setClipRect(option.rect);
  drawItem_(*painter, index.row(), option.rect, option.state);
  painter->restore();
}

QSize OwnerDrawDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
  return {option.rect.width(), itemHeight_};
}

OwnerDrawComboBox::OwnerDrawComboBox(QWidget* parent, int itemHeight, DrawItemHandler drawItem)
    : QComboBox(parent), drawItem_(drawItem) {
  setItemDelegate(new OwnerDrawDelegate(this, itemHeight, std::move(drawItem)));
}

void OwnerDrawComboBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox frame;
  initStyleOption(&frame);
  frame.currentText.clear();
  frame.currentIcon = QIcon();
  painter.drawComplexControl(QStyle::CC_ComboBox, frame);
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &frame, QStyle::SC_ComboBoxEditField, this);
  painter.setClipRect(field);
  drawItem_(painter, currentIndex(), field, QStyle::State_None);
}

}  // namespace tintfolio
