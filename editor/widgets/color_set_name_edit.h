#pragma once

#include <QLineEdit>
#include <QString>
#include <QValidator>
#include <cstddef>
#include <string>
#include <string_view>

namespace tintfolio {

// The most bytes of code page 932 a colour-set name typed into the name box may take.
inline constexpr std::size_t kMaxNameBytes = 200;

// Text the name box accepts: what code page 932 can hold, within kMaxNameBytes bytes of it, and
// no CR, LF or NUL, which would split or cut the line in a palette file.
bool IsAcceptableName(const QString& text);

// Keeps typing and pasting in the name box to acceptable names.
class NameValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

// The name as the palette keeps it, a comma as the full-width comma "，", which the colour-set
// line can hold. A character the name box would refuse becomes "?": typing
// cannot enter one, but a name recalled from a damaged file shows its bad bytes as U+FFFD, and
// the box lets any edit through while its text is not acceptable.
std::string NameBytes(const QString& text);

// A kept name as the window shows it.
QString NameText(std::string_view bytes);

// The name box: the name the next added colour set takes. It accepts only acceptable names, and
// leaves the keys of the window's commands (Del, Ins, ...) to the commands.
class ColorSetNameEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit ColorSetNameEdit(QWidget* parent);

  std::string nameBytes() const { return NameBytes(text()); }
  void SetNameBytes(std::string_view bytes) { setText(NameText(bytes)); }

 protected:
  bool event(QEvent* event) override;
};

}  // namespace tintfolio
