/*
 * Tells a user's choice from a selection made in code by comparing the selected row before and
 * after QListView has handled an input event; SelectRow passes through no such handler and so
 * emits nothing. Renaming lays one InlineEditField over an item: each edit goes through
 * KeepAcceptableName, and ApplyName or CloseNameField ends it. The list changes no data itself but
 * emits the row and the new name.
 */
#include "editor/widgets/palette_list_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <utility>

#include "base/errors.h"
#include "editor/model/color_set_list_model.h"
#include "editor/widgets/color_set_delegate.h"
#include "editor/widgets/color_set_name_edit.h"
#include "palette/color_set_line.h"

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
  // With row 3 selected, a press on row 3 moves nothing, so the comparison below would stay
  // silent. The second test leaves out a Ctrl+click that has just deselected the row.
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

void PaletteListView::mouseDoubleClickEvent(QMouseEvent* event) {
  const QModelIndex item = indexAt(event->position().toPoint());
  // The first press of the double-click has already gone through mousePressEvent, so the item is
  // recalled before its name opens.
  if (item.isValid()) return EditName(item.row());
  QListView::mouseDoubleClickEvent(event);
}

// F2 on the list renames; elsewhere it stays the window's command.
bool PaletteListView::event(QEvent* event) {
  // Accepting the override makes Qt deliver F2 as a plain key press, handled below, instead of
  // triggering a shortcut. The whole combination is compared, so Shift+F2 passes by.
  if (event->type() == QEvent::ShortcutOverride &&
      static_cast<QKeyEvent*>(event)->keyCombination() == QKeyCombination(Qt::Key_F2)) {
    event->accept();
    return true;
  }
  if (event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->keyCombination() == QKeyCombination(Qt::Key_F2)) {
    EditName(selectedRow());
    return true;
  }
  return QListView::event(event);
}

void PaletteListView::EditName(int row) {
  // F2 with nothing selected arrives here as row -1. While a field is open, a second request is
  // ignored.
  if (row < 0 || row >= model()->rowCount() || nameField_ != nullptr) return;
  const QByteArray line = model()->index(row, 0).data(ColorSetListModel::kLineRole).toByteArray();
  std::string name;
  try {
    name = ParseColorSet(line.toStdString()).name;
  } catch (const Error&) {
    return;  // a line that cannot be read cannot be renamed either
  }
  nameRow_ = row;
  nameField_ = new InlineEditField(viewport(), this, QStringLiteral("colorSetRenameField"),
                                   visualRect(model()->index(row, 0)), NameText(name));
  // Taken from the field, not from the name, so that a refused first edit goes back to exactly
  // what was shown.
  acceptableName_ = nameField_->text();
  connect(nameField_, &QLineEdit::textEdited, this, &PaletteListView::KeepAcceptableName);
  connect(nameField_, &InlineEditField::applyRequested, this, &PaletteListView::ApplyName);
  connect(nameField_, &InlineEditField::cancelled, this, &PaletteListView::CloseNameField);
}

// An edit the name box would refuse is taken back with a note saying why, not dropped silently.
void PaletteListView::KeepAcceptableName(const QString& text) {
  if (IsAcceptableName(text)) {
    acceptableName_ = text;
    nameField_->ShowNote({});
    return;
  }
  // Worked out before setText moves the cursor: a refused character typed after the "a" of "abc"
  // leaves the cursor at 2 in four characters, and 2 - (4 - 3) puts it back at 1. setText emits no
  // textEdited, so this slot is not entered again.
  const int cursor =
      nameField_->cursorPosition() - static_cast<int>(text.size() - acceptableName_.size());
  nameField_->setText(acceptableName_);
  nameField_->setCursorPosition(std::max(0, cursor));
  // Length is blamed only when each character can be stored; a text with both faults gets the
  // character note.
  const bool tooLong = UnstorableCharacters(text).empty();
  const QString note = tooLong ? tr("名前は %1 バイトまでです。").arg(kMaxNameBytes)
                               : tr("この文字はパレットファイルに保存できません。");
  nameField_->ShowNote(note);
}

void PaletteListView::ApplyName() {
  // Row and text are taken before the field goes, and the signal comes last, so its receivers find
  // no field open.
  const int row = nameRow_;
  const std::string name = NameBytes(nameField_->text());
  CloseNameField();
  Q_EMIT colorSetRenamed(row, name);
}

void PaletteListView::CloseNameField() {
  if (nameField_ == nullptr) return;
  // nameField_ is cleared first, so a call arriving while the field closes finds nothing to do.
  std::exchange(nameField_, nullptr)->Close();
}

void PaletteListView::RecallWhenSelectionMoved(int selectedBefore) {
  const int after = selectedRow();
  if (after >= 0 && after != selectedBefore) Q_EMIT colorSetRecalled(after);
}

}  // namespace tintfolio
