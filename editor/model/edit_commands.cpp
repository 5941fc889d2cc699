#include "editor/model/edit_commands.h"

#include <QCoreApplication>
#include <utility>

namespace tintfolio {

ToneEditCommand::ToneEditCommand(ToneEditor& editor, const QString& text,
                                 std::function<void()> edit, int drag)
    : QUndoCommand(text), editor_(editor), edit_(std::move(edit)), drag_(drag) {}

void ToneEditCommand::redo() {
  if (!edit_) return editor_.Restore(after_);
  before_ = editor_.state();
  std::exchange(edit_, nullptr)();
  after_ = editor_.state();
  setObsolete(SameState(before_, after_));
}

bool ToneEditCommand::mergeWith(const QUndoCommand* other) {
  const auto* next = static_cast<const ToneEditCommand*>(other);
  if (drag_ == 0 || next->drag_ != drag_) return false;
  after_ = next->after_;
  setObsolete(SameState(before_, after_));
  return true;
}

AppendColorSetsCommand::AppendColorSetsCommand(PaletteDocument& document, SelectRow select,
                                               const QString& text, std::vector<std::string> lines,
                                               int selectedBefore)
    : QUndoCommand(text),
      document_(document),
      select_(std::move(select)),
      lines_(std::move(lines)),
      selectedBefore_(selectedBefore) {}

void AppendColorSetsCommand::redo() {
  firstRow_ = document_.count();
  for (const std::string& line : lines_) document_.Append(line);
  select_(firstRow_);
}

void AppendColorSetsCommand::undo() {
  for (int row = document_.count() - 1; row >= firstRow_; --row) document_.Remove(row);
  select_(selectedBefore_);
}

DeleteColorSetCommand::DeleteColorSetCommand(PaletteDocument& document, SelectRow select, int row)
    : QUndoCommand(
          QString::fromUtf8(QT_TRANSLATE_NOOP("tintfolio::EditHistory", "カラーセットの削除"))),
      document_(document),
      select_(std::move(select)),
      row_(row),
      line_(document.line(row)) {}

void DeleteColorSetCommand::redo() {
  document_.Remove(row_);
  if (document_.count() > 0) select_(std::min(row_, document_.count() - 1));
}

void DeleteColorSetCommand::undo() {
  document_.Insert(row_, line_);
  select_(row_);
}

MoveColorSetCommand::MoveColorSetCommand(PaletteDocument& document, SelectRow select,
                                         const QString& text, int from, int to)
    : QUndoCommand(text), document_(document), select_(std::move(select)), from_(from), to_(to) {}

void MoveColorSetCommand::Move(int from, int to) {
  if (to < from) {
    document_.MoveUp(from);
  } else {
    document_.MoveDown(from);
  }
  select_(to);
}

RenameColorSetCommand::RenameColorSetCommand(PaletteDocument& document, SelectRow select, int row,
                                             std::string renamedLine)
    : QUndoCommand(QString::fromUtf8(
          QT_TRANSLATE_NOOP("tintfolio::EditHistory", "カラーセットの名前の変更"))),
      document_(document),
      select_(std::move(select)),
      row_(row),
      before_(document.line(row)),
      after_(std::move(renamedLine)) {}

void RenameColorSetCommand::redo() {
  document_.Replace(row_, after_);
  select_(row_);
}

void RenameColorSetCommand::undo() {
  document_.Replace(row_, before_);
  select_(row_);
}

AssignCharacterPartCommand::AssignCharacterPartCommand(PaletteDocument& document, SelectRow select,
                                                       int row,
                                                       std::vector<std::string> assignedLines)
    : QUndoCommand(QString::fromUtf8(
          QT_TRANSLATE_NOOP("tintfolio::EditHistory", "パーツへのカラーセットの割り当て"))),
      document_(document),
      select_(std::move(select)),
      row_(row),
      after_(std::move(assignedLines)) {
  for (int line = 0; line < document.count(); ++line) before_.push_back(document.line(line));
}

void AssignCharacterPartCommand::redo() { Take(after_); }

void AssignCharacterPartCommand::undo() { Take(before_); }

// Only the lines that differ are replaced, so the list keeps its selection and its scroll.
void AssignCharacterPartCommand::Take(const std::vector<std::string>& lines) {
  for (std::size_t row = 0; row < lines.size(); ++row) {
    const int shown = static_cast<int>(row);
    if (document_.line(shown) != lines[row]) document_.Replace(shown, lines[row]);
  }
  select_(row_);
}

DuplicateColorSetCommand::DuplicateColorSetCommand(PaletteDocument& document, SelectRow select,
                                                   int row)
    : QUndoCommand(
          QString::fromUtf8(QT_TRANSLATE_NOOP("tintfolio::EditHistory", "カラーセットの複製"))),
      document_(document),
      select_(std::move(select)),
      row_(row) {}

void DuplicateColorSetCommand::redo() {
  document_.Insert(row_ + 1, document_.line(row_));
  select_(row_ + 1);
}

void DuplicateColorSetCommand::undo() {
  document_.Remove(row_ + 1);
  select_(row_);
}

}  // namespace tintfolio
