#pragma once

#include <QLineEdit>
#include <QString>
#include <QValidator>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tintfolio {

// The most bytes of code page 932 a colour-set name typed into the name box may take.
inline constexpr std::size_t kMaxNameBytes = 200;

// What the palette keeps in place of a character it cannot store, as the exports do.
inline constexpr char kUnstorableReplacement[] = "?";

// A character of a name that the palette file cannot store, and where it starts in the name
// (in UTF-16 units).
struct UnstorableCharacter {
  QString character;
  qsizetype position = 0;
};

// The characters of the name that become kUnstorableReplacement in NameBytes, in order: those
// code page 932 cannot hold, and CR, LF and NUL, which would split or cut the line in a palette
// file.
std::vector<UnstorableCharacter> UnstorableCharacters(const QString& text);

// The unstorable characters as a note names them: each once, in the order they first come,
// between spaces ("é ☕").
QString CharacterList(const std::vector<UnstorableCharacter>& characters);

// Text the rename field accepts: every character storable, within kMaxNameBytes bytes.
bool IsAcceptableName(const QString& text);

// Keeps typing and pasting in the name box within kMaxNameBytes bytes and free of line breaks.
// Other characters the file cannot store are let through: the box marks them.
class NameValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

// The name as the palette keeps it, a comma as the full-width comma "，", which the colour-set
// line can hold, and each unstorable character as kUnstorableReplacement.
std::string NameBytes(const QString& text);

// A kept name as the window shows it.
QString NameText(std::string_view bytes);

// The name box: the name the next added colour set takes. Characters the palette file cannot
// store are marked (a red wavy underline on a light red ground) and named in the tooltip. Enter
// asks for the colour set to be added; the keys of the window's commands (Del, Ins, ...) are left
// to the commands.
class ColorSetNameEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit ColorSetNameEdit(QWidget* parent);

  std::string nameBytes() const { return NameBytes(text()); }
  void SetNameBytes(std::string_view bytes) { setText(NameText(bytes)); }
  // The tooltip in the language in effect.
  void ShowTip();

 Q_SIGNALS:
  void addRequested();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  void MarkUnstorableCharacters();
  void ShowTipNaming(const std::vector<UnstorableCharacter>& characters);

  // An input method is composing text: its own marks stand until it is done.
  bool composing_ = false;
};

}  // namespace tintfolio
