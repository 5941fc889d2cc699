/*
 * Turns a line editor's keys and loss of focus into two requests, applyRequested and cancelled,
 * and acts on neither itself: the receiver calls Close, which silences the field, hides it and
 * hands the focus back.
 */
#include "editor/widgets/inline_edit_field.h"

#include <QKeyEvent>
#include <QToolTip>

namespace tintfolio {

InlineEditField::InlineEditField(QWidget* parent, QWidget* owner, const QString& name, QRect place,
                                 const QString& text)
    : QLineEdit(text, parent), owner_(owner) {
  setObjectName(name);
  setGeometry(place);
  selectAll();
  show();
  setFocus(Qt::OtherFocusReason);
}

void InlineEditField::ShowNote(const QString& note) {
  setToolTip(note);
  if (!note.isEmpty()) QToolTip::showText(mapToGlobal(QPoint(0, height())), note, this);
}

void InlineEditField::Close() {
  // Hiding a focused field moves the focus, which would otherwise cancel once more.
  blockSignals(true);
  // Read before hide(), which takes the focus away: owner_ gets the keyboard only if the field
  // still had it, so a click elsewhere keeps it there.
  const bool hadFocus = hasFocus();
  hide();
  deleteLater();
  if (hadFocus) owner_->setFocus(Qt::OtherFocusReason);
}

void InlineEditField::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      return Q_EMIT cancelled();
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Q_EMIT applyRequested();
    default:
      QLineEdit::keyPressEvent(event);
  }
}

void InlineEditField::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  Q_EMIT cancelled();
}

}  // namespace tintfolio
