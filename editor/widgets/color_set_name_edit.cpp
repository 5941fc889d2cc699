#include "editor/widgets/color_set_name_edit.h"

#include <QAction>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTextCharFormat>
#include <algorithm>
#include <optional>

#include "base/cp932.h"

namespace tintfolio {
namespace {

// The comma ends the name in the colour-set line; the full-width comma reads the same.
constexpr char16_t kFullWidthComma = u'\uFF0C';

const QColor kMarkLine(210, 0, 0);
const QColor kMarkGround(255, 214, 214);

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

bool IsEnter(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && modifiers == Qt::NoModifier;
}

// One character of a name, a surrogate pair counting as one, with the bytes the palette keeps
// for it; none when the palette file cannot store it.
struct NameCharacter {
  QString text;
  qsizetype position;
  std::optional<std::string> bytes;
};

std::optional<std::string> StoredBytes(const QString& character) {
  if (BreaksLine(character.front())) return std::nullopt;
  const QString kept = character == u"," ? QString(QChar(kFullWidthComma)) : character;
  return Utf16ToCp932(kept.toStdU16String());
}

std::vector<NameCharacter> NameCharacters(const QString& text) {
  std::vector<NameCharacter> characters;
  for (qsizetype i = 0; i < text.size();) {
    const bool pair =
        text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
    const QString character = text.mid(i, pair ? 2 : 1);
    characters.push_back({character, i, StoredBytes(character)});
    i += character.size();
  }
  return characters;
}

}  // namespace

std::vector<UnstorableCharacter> UnstorableCharacters(const QString& text) {
  std::vector<UnstorableCharacter> unstorable;
  for (const NameCharacter& character : NameCharacters(text)) {
    if (!character.bytes) unstorable.push_back({character.text, character.position});
  }
  return unstorable;
}

QString CharacterList(const std::vector<UnstorableCharacter>& characters) {
  QStringList listed;
  for (const UnstorableCharacter& character : characters) {
    if (!listed.contains(character.character)) listed.append(character.character);
  }
  return listed.join(QLatin1Char(' '));
}

bool IsAcceptableName(const QString& text) {
  return UnstorableCharacters(text).empty() && NameBytes(text).size() <= kMaxNameBytes;
}

QValidator::State NameValidator::validate(QString& input, int&) const {
  const bool fits = std::none_of(input.begin(), input.end(), BreaksLine) &&
                    NameBytes(input).size() <= kMaxNameBytes;
  return fits ? Acceptable : Invalid;
}

std::string NameBytes(const QString& text) {
  std::string bytes;
  for (const NameCharacter& character : NameCharacters(text)) {
    bytes += character.bytes.value_or(kUnstorableReplacement);
  }
  return bytes;
}

QString NameText(std::string_view bytes) { return QString::fromStdU16String(Cp932ToUtf16(bytes)); }

ColorSetNameEdit::ColorSetNameEdit(QWidget* parent) : QLineEdit(tr("カスタムカラー"), parent) {
  setValidator(new NameValidator(this));
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!composing_) MarkUnstorableCharacters();
  });
  ShowTip();
}

void ColorSetNameEdit::ShowTip() { ShowTipNaming(UnstorableCharacters(text())); }

void ColorSetNameEdit::ShowTipNaming(const std::vector<UnstorableCharacter>& characters) {
  const QString tip = tr("追加するカラーセットの名前");
  const QString unstorable = CharacterList(characters);
  if (unstorable.isEmpty()) return setToolTip(tip);
  setToolTip(tip + QLatin1Char('\n') +
             tr("パレットファイルに保存できない文字: %1 (追加すると「%2」になります)")
                 .arg(unstorable, QString::fromLatin1(kUnstorableReplacement)));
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

void ColorSetNameEdit::keyPressEvent(QKeyEvent* event) {
  if (!IsEnter(*event)) return QLineEdit::keyPressEvent(event);
  event->accept();
  Q_EMIT addRequested();
}

// The input method's text formats take the place of the marks while it composes; the marks come
// back once it is done.
void ColorSetNameEdit::inputMethodEvent(QInputMethodEvent* event) {
  composing_ = !event->preeditString().isEmpty();
  QLineEdit::inputMethodEvent(event);
  if (!composing_) MarkUnstorableCharacters();
}

// A line edit draws text formats only as an input method's; an event that composes nothing and
// commits nothing sets them and leaves the text, the cursor and the undo steps as they are.
void ColorSetNameEdit::MarkUnstorableCharacters() {
  QTextCharFormat mark;
  mark.setUnderlineStyle(QTextCharFormat::WaveUnderline);
  mark.setUnderlineColor(kMarkLine);
  mark.setBackground(kMarkGround);
  const std::vector<UnstorableCharacter> unstorable = UnstorableCharacters(text());
  QList<QInputMethodEvent::Attribute> marks;
  for (const UnstorableCharacter& character : unstorable) {
    marks.append({QInputMethodEvent::TextFormat,
                  static_cast<int>(character.position - cursorPosition()),
                  static_cast<int>(character.character.size()), mark});
  }
  QInputMethodEvent formats(QString(), marks);
  QLineEdit::inputMethodEvent(&formats);
  ShowTipNaming(unstorable);
}

}  // namespace tintfolio
