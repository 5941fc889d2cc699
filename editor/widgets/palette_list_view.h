#pragma once

#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <string>

#include "editor/widgets/inline_edit_field.h"

namespace tintfolio {

// The palette list. The user's choice of an item recalls it: a click, also on the item already
// selected, or an arrow key; the program's selection recalls nothing. A double-click on an item,
// or F2 while the list has the focus, edits its name in place under the name box's rules.
class PaletteListView : public QListView {
  Q_OBJECT

 public:
  explicit PaletteListView(QWidget* parent);

  // The selected row, or -1 when none is.
  int selectedRow() const;
  // Selects and shows `row` as the program does: nothing is recalled.
  void SelectRow(int row);
  // Opens a name field over the item at `row`; Enter applies, Escape or leaving it cancels.
  void EditName(int row);
  // The open name field, or null.
  QLineEdit* nameField() const { return nameField_; }

 Q_SIGNALS:
  void colorSetRecalled(int row);
  // The name (code page 932) typed for the colour set at `row`.
  void colorSetRenamed(int row, const std::string& nameBytes);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void RecallWhenSelectionMoved(int selectedBefore);
  void KeepAcceptableName(const QString& text);
  void ApplyName();
  void CloseNameField();

  QPointer<InlineEditField> nameField_;
  int nameRow_ = -1;
  QString acceptableName_;  // the field's text before an edit the name box would refuse
};

}  // namespace tintfolio
