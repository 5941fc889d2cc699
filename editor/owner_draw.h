#pragma once

#include <QComboBox>
#include <QStyledItemDelegate>
#include <functional>

namespace tintfolio {

// Draws one item of a list or combo box: the painter, the item's row, its rectangle and whether
// it is selected.
using DrawItemHandler =
    std::function<void(QPainter& painter, int index, const QRect& rect, QStyle::State state)>;

// Hands the drawing of every item to a draw-item handler; items have a fixed height.
class OwnerDrawDelegate : public QStyledItemDelegate {
 public:
  OwnerDrawDelegate(QObject* parent, int itemHeight, DrawItemHandler drawItem);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  int itemHeight_;
  DrawItemHandler drawItem_;
};

// A drop-down list whose items, and the closed box's selected entry, are drawn by one handler.
class OwnerDrawComboBox : public QComboBox {
 public:
  OwnerDrawComboBox(QWidget* parent, int itemHeight, DrawItemHandler drawItem);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  DrawItemHandler drawItem_;
};

}  // namespace tintfolio
