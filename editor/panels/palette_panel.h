#pragma once

#include <QGroupBox>

class QAction;
class QToolButton;

namespace tintfolio {

class ColorSetNameEdit;
class Desktop;
class EditHistory;
class PaletteDocument;
class PaletteListView;

// The palette's group: the name for the next colour set, the list of colour sets with its
// right-click menu and in-place rename, and the buttons that add and delete. After a rename the
// name box shows the renamed set's name; Enter in the name box adds, as the add button does.
class PalettePanel : public QGroupBox {
  Q_OBJECT

 public:
  PalettePanel(PaletteDocument& document, EditHistory& history, Desktop& desktop, QWidget* parent);

  PaletteListView* list() const { return list_; }
  ColorSetNameEdit* nameEdit() const { return nameEdit_; }
  int selectedRow() const;

  // The buttons run these actions, and the list's right-click menu holds `listMenu` after its
  // own rename and duplicate (null entries are separators).
  void UseActions(QAction* add, QAction* remove, QAction* duplicate,
                  const QList<QAction*>& listMenu);

  QList<QWidget*> ReadingOrder() const;
  void ShowTips();

 private:
  void ShowNameOf(int row);

  PaletteDocument& document_;
  EditHistory& history_;
  Desktop& desktop_;
  ColorSetNameEdit* nameEdit_;
  PaletteListView* list_;
  QToolButton* deleteButton_;
  QToolButton* addButton_;
  QAction* addAction_ = nullptr;
  QAction* deleteAction_ = nullptr;
};

}  // namespace tintfolio
