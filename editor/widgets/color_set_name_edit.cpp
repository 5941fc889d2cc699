#include "editor/widgets/color_set_name_edit.h"

#include <QAction>
#include <QKeyEvent>
#include <algorithm>
#include <optional>

#include "base/cp932.h"

namespace tintfolio {
namespace {

bool BreaksLine(QChar character) {
  return character == u'\r' || character == u'\n' || character == u'\0';
}

bool IsTextEditingKey(const QKeyEvent& key) {
  for (const QKeySequence::StandardKey command :
       {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Copy, QKeySequence::Cut,
        QKeySequence::Paste, QKeySequence::SelectAll}) {
    if (key.matches(command)) return true;
  }
  return false;
}

std::optional<std::string> Encode(const QString& text) {
  return Utf16ToCp932(text.toStdU16String());
}

}  // namespace

bool IsAcceptableName(const QString& text) {
  if (std::any_of(text.begin(), text.end(), BreaksLine)) return false;
  const std::optional<std::string> bytes = Encode(text);
  return bytes && bytes->size() <= kMaxNameBytes;
}

QValidator::State NameValidator::validate(QString& input, int&) const {
  return IsAcceptableName(input) ? Acceptable : Invalid;
}

// A comma would end the name in the colour-set line; the full-width comma reads the same.
std::string NameBytes(const QString& text) {
  std::string bytes;
  for (const char32_t code : text.toUcs4()) {
    const char32_t kept = code == U',' ? U'\uFF0C' : code;
    const QString character = QString::fromUcs4(&kept, 1);
    bytes += BreaksLine(character.front()) ? "?" : Encode(character).value_or("?");
  }
  return bytes;
}

QString NameText(std::string_view bytes) { return QString::fromStdU16String(Cp932ToUtf16(bytes)); }

ColorSetNameEdit::ColorSetNameEdit(QWidget* parent) : QLineEdit(tr("カスタムカラー"), parent) {
  setValidator(new NameValidator(this));
}

// A key that triggers one of the window's commands is not taken as text, unless it is one of the
// box's own editing commands (undo, copy, paste, ...).
bool ColorSetNameEdit::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride &&
      !IsTextEditingKey(*static_cast<QKeyEvent*>(event))) {
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    for (const QAction* action : window()->findChildren<QAction*>()) {
      if (action->isEnabled() && action->shortcuts().contains(pressed)) {
        event->ignore();
        return true;
      }
    }
  }
  return QLineEdit::event(event);
}

}  // namespace tintfolio
