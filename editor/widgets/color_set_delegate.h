#pragma once

#include <QStyledItemDelegate>

namespace tintfolio {

// Draws a palette list item: the three tones side by side, then the name. A line that is no
// colour set is shown as its raw text; drawing never fails.
class ColorSetDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  static constexpr int kItemHeight = 20;

  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace tintfolio
