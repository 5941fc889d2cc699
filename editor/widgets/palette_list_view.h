#pragma once

#include <QListView>

namespace tintfolio {

// The palette list. The user's choice of an item recalls it: a click, also on the item already
// selected, or an arrow key; the program's selection recalls nothing.
class PaletteListView : public QListView {
  Q_OBJECT

 public:
  explicit PaletteListView(QWidget* parent);

  // The selected row, or -1 when none is.
  int selectedRow() const;
  // Selects and shows `row` as the program does: nothing is recalled.
  void SelectRow(int row);

 Q_SIGNALS:
  void colorSetRecalled(int row);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void RecallWhenSelectionMoved(int selectedBefore);
};

}  // namespace tintfolio
