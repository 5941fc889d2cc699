#include "editor/widgets/tone_color_field.h"

#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>
#include <optional>

#include "color/color_text.h"

namespace tintfolio {
namespace {

constexpr int kFrameWidth = 1;

}  // namespace

ToneColorField::ToneColorField(QWidget* parent) : QLineEdit(parent) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // A plain frame of our own: the style's rounded, anti-aliased one cost more to repaint on every
  // step of a drag than the text inside it.
  setFrame(false);
  setTextMargins(kFrameWidth, kFrameWidth, kFrameWidth, kFrameWidth);
  ShowHeldColor();
}

// As wide as a colour's text in the font the field has when it is laid out, which the window
// gives it only after it is made.
QSize ToneColorField::sizeHint() const {
  return {fontMetrics().horizontalAdvance(QStringLiteral("#DDDDDD")) + 16,
          QLineEdit::sizeHint().height()};
}

QSize ToneColorField::minimumSizeHint() const { return sizeHint(); }

void ToneColorField::ShowColor(TColor color) {
  color_ = color;
  if (!isModified()) ShowHeldColor();
}

bool ToneColorField::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride && !isModified()) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
      event->ignore();
      return true;
    }
  }
  return QLineEdit::event(event);
}

void ToneColorField::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  painter.setPen(palette().color(hasFocus() ? QPalette::Highlight : QPalette::Mid));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ToneColorField::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      return ShowHeldColor();
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Enter();
    default:
      QLineEdit::keyPressEvent(event);
  }
}

void ToneColorField::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  ShowHeldColor();
}

// The tone reached is shown in place of the text typed, whether the colour changed it or not.
// Enter over the colour shown asks for nothing: its nearest numbers may differ from the tone's
// own, and nothing was typed to ask for them.
void ToneColorField::Enter() {
  if (!isModified()) return;
  const std::optional<TColor> color = ParseColorText(text().toStdString());
  if (!color) {
    return ShowNote(tr("色は #RRGGBB、RRGGBB、rgb(r, g, b) の形で入力してください。"));
  }
  Q_EMIT colorEntered(*color);
  ShowHeldColor();
}

// The text is set only when it differs, as each step of a drag shows a colour; either way the
// field is unmodified again.
void ToneColorField::ShowHeldColor() {
  const QString hex = QString::fromStdString(HexColorText(color_));
  if (text() == hex) {
    setModified(false);
  } else {
    setText(hex);
  }
  ShowNote({});
}

void ToneColorField::ShowNote(const QString& note) {
  const bool noteShown = !note_.isEmpty();
  note_ = note;
  if (!note.isEmpty()) {
    QToolTip::showText(mapToGlobal(QPoint(0, height())), note, this);
  } else if (noteShown) {
    QToolTip::hideText();
  }
}

}  // namespace tintfolio
