#pragma once

#include <QLineEdit>
#include <QRect>
#include <QString>

namespace tintfolio {

// A one-line field laid over part of another widget for a short edit, as a list item's name or
// a strip's value. Enter asks for the text to be applied; Escape or leaving the field cancels.
class InlineEditField : public QLineEdit {
  Q_OBJECT

 public:
  // Shown over `place` of `parent` with `text` selected and the keyboard. `owner` takes the
  // keyboard back when the field closes while it has it.
  InlineEditField(QWidget* parent, QWidget* owner, const QString& name, QRect place,
                  const QString& text);

  // A short note under the field saying why what was typed is refused; empty takes it away.
  void ShowNote(const QString& note);
  // Takes the field off the screen and deletes it once its events are done; it tells nothing
  // more.
  void Close();

 Q_SIGNALS:
  void applyRequested();
  void cancelled();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QWidget* owner_;
};

}  // namespace tintfolio
