#include "editor/widgets/palette_list_view.h"

#include <QMouseEvent>

#include "editor/widgets/color_set_delegate.h"

namespace tintfolio {

PaletteListView::PaletteListView(QWidget* parent) : QListView(parent) {
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Items are as wide as the list; a name too long for it is cut, not scrolled to.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setItemDelegate(new ColorSetDelegate(this));
}

int PaletteListView::selectedRow() const {
  if (selectionModel() == nullptr) return -1;
  const QModelIndexList rows = selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.front().row();
}

void PaletteListView::SelectRow(int row) {
  const QModelIndex item = model()->index(row, 0);
  selectionModel()->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
  scrollTo(item);
}

// A press on the item already selected recalls it again.
void PaletteListView::mousePressEvent(QMouseEvent* event) {
  const int before = selectedRow();
  QListView::mousePressEvent(event);
  const QModelIndex pressed = indexAt(event->position().toPoint());
  if (pressed.isValid() && pressed.row() == before && before == selectedRow()) {
    Q_EMIT colorSetRecalled(before);
    return;
  }
  RecallWhenSelectionMoved(before);
}

void PaletteListView::mouseMoveEvent(QMouseEvent* event) {
  const int before = selectedRow();
  QListView::mouseMoveEvent(event);
  RecallWhenSelectionMoved(before);
}

void PaletteListView::keyPressEvent(QKeyEvent* event) {
  const int before = selectedRow();
  QListView::keyPressEvent(event);
  RecallWhenSelectionMoved(before);
}

void PaletteListView::RecallWhenSelectionMoved(int selectedBefore) {
  const int after = selectedRow();
  if (after >= 0 && after != selectedBefore) Q_EMIT colorSetRecalled(after);
}

}  // namespace tintfolio
