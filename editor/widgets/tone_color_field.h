#pragma once

#include <QLineEdit>
#include <QString>

#include "color/color_math.h"

namespace tintfolio {

// A tone's colour as "#RRGGBB" text that can be typed over. Enter asks for the colour typed (as
// colorEntered) and shows the tone's colour again; Escape or leaving the field drops what was
// typed. Text that names no colour is refused with a note under the field and stays there to be
// mended. Until something is typed, Undo and Redo keys are the window's: they take back or do
// again the last step, the colour entered included.
class ToneColorField : public QLineEdit {
  Q_OBJECT

 public:
  explicit ToneColorField(QWidget* parent);

  // The tone's colour, shown at once unless the user is typing over it.
  void ShowColor(TColor color);
  // Why the text last entered was refused; empty when nothing is.
  const QString& note() const { return note_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 Q_SIGNALS:
  void colorEntered(TColor color);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Enter();
  void ShowHeldColor();
  void ShowNote(const QString& note);

  TColor color_ = 0;
  QString note_;
};

}  // namespace tintfolio
