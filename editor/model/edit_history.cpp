#include "editor/model/edit_history.h"

#include <memory>
#include <utility>

#include "editor/model/edit_commands.h"
#include "palette/color_set_line.h"

namespace tintfolio {
namespace {

// Ends the macro however the steps inside it end.
class MacroScope {
 public:
  MacroScope(QUndoStack& stack, const QString& text) : stack_(stack) { stack_.beginMacro(text); }
  ~MacroScope() { stack_.endMacro(); }
  MacroScope(const MacroScope&) = delete;
  MacroScope& operator=(const MacroScope&) = delete;

 private:
  QUndoStack& stack_;
};

}  // namespace

EditHistory::EditHistory(ToneEditor& editor, PaletteDocument& document, QObject* parent)
    : QObject(parent), editor_(editor), document_(document) {
  connect(&stack_, &QUndoStack::cleanChanged, this, [this](bool clean) {
    if (clean) document_.MarkUnmodified();
  });
  connect(&document_, &PaletteDocument::loaded, &stack_, &QUndoStack::clear);
  connect(&document_, &PaletteDocument::saved, &stack_, &QUndoStack::setClean);
}

QString EditHistory::StepName(const QString& text) { return tr(text.toUtf8().constData()); }

// The stack owns the command once push returns; an edit that throws leaves it with the caller.
void EditHistory::EditTones(const QString& text, const std::function<void()>& edit) {
  auto command = std::make_unique<ToneEditCommand>(editor_, text, edit, drag_);
  stack_.push(command.get());
  command.release();
}

void EditHistory::EditTonesApart(const QString& text, const std::function<void()>& edit) {
  const int drag = std::exchange(drag_, 0);
  EditTones(text, edit);
  drag_ = drag;
}

void EditHistory::BeginDrag() {
  drag_ = ++lastDrag_;
  Q_EMIT dragStarted();
}

void EditHistory::EndDrag() {
  if (drag_ == 0) return;
  drag_ = 0;
  Q_EMIT dragEnded();
}

void EditHistory::AddColorSet(std::string line, int selectedBefore) {
  stack_.push(new AppendColorSetsCommand(
      document_, [this](int row) { SelectRow(row); },
      QString::fromUtf8(QT_TR_NOOP("カラーセットの追加")), {std::move(line)}, selectedBefore));
}

void EditHistory::ImportColorSets(std::vector<std::string> lines, int selectedBefore) {
  if (lines.empty()) return;
  stack_.push(new AppendColorSetsCommand(
      document_, [this](int row) { SelectRow(row); }, QString::fromUtf8(QT_TR_NOOP("インポート")),
      std::move(lines), selectedBefore));
}

void EditHistory::DeleteColorSet(int row, const std::function<void(int row)>& recall) {
  const MacroScope step(stack_, QString::fromUtf8(QT_TR_NOOP("カラーセットの削除")));
  stack_.push(new DeleteColorSetCommand(
      document_, [this](int shown) { SelectRow(shown); }, row));
  if (document_.count() > 0) recall(std::min(row, document_.count() - 1));
}

void EditHistory::MoveColorSet(int from, int to) {
  const QString text = QString::fromUtf8(to < from ? QT_TR_NOOP("カラーセットを上へ移動")
                                                   : QT_TR_NOOP("カラーセットを下へ移動"));
  stack_.push(new MoveColorSetCommand(
      document_, [this](int row) { SelectRow(row); }, text, from, to));
}

void EditHistory::RenameColorSet(int row, const std::string& nameBytes) {
  ColorSet set = ParseColorSet(document_.line(row));
  if (set.name == nameBytes) return;
  set.name = nameBytes;
  stack_.push(new RenameColorSetCommand(
      document_,
      [this](int shown) {
        SelectRow(shown);
        Q_EMIT colorSetRenamed(shown);
      },
      row, FormatColorSet(set)));
}

void EditHistory::AssignCharacterPart(TColor flat, int row) {
  std::vector<std::string> lines;
  for (int line = 0; line < document_.count(); ++line) lines.push_back(document_.line(line));
  const std::vector<ColorSet> sets = ParseListLines(lines);
  std::vector<ColorSet> assignedSets = sets;
  AssignPart(assignedSets, flat, static_cast<std::size_t>(row));
  // A set whose parts stay keeps its line as it was written.
  std::vector<std::string> assigned = lines;
  for (std::size_t set = 0; set < sets.size(); ++set) {
    if (assignedSets[set].parts != sets[set].parts)
      assigned[set] = FormatColorSet(assignedSets[set]);
  }
  if (assigned == lines) return;
  stack_.push(new AssignCharacterPartCommand(
      document_, [this](int shown) { SelectRow(shown); }, row, std::move(assigned)));
}

void EditHistory::DuplicateColorSet(int row) {
  stack_.push(new DuplicateColorSetCommand(
      document_, [this](int shown) { SelectRow(shown); }, row));
}

}  // namespace tintfolio
