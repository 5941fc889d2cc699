#pragma once

#include <QUndoCommand>
#include <functional>
#include <string>
#include <vector>

#include "editor/model/palette_document.h"
#include "editor/model/tone_editor.h"

// The steps that undo and redo take back and do again, one class per kind of edit. Each makes
// its edit in redo, as Qt's undo framework expects: the stack runs the first redo as the command
// is pushed, and a command whose first redo changed nothing marks itself obsolete, so that the
// stack drops it instead of keeping a step that undoes nothing.
namespace tintfolio {

// Shows a row of the palette list as the selected one; -1 selects none.
using SelectRow = std::function<void(int row)>;

// A change of the tone editor: the parameters, the slots, the current slot or the background.
// The first redo runs `edit` on the editor and keeps the states before and after it; later ones
// put back the state after. Changes made during one drag merge into one step, which is dropped
// when the drag ends where it began.
class ToneEditCommand : public QUndoCommand {
 public:
  ToneEditCommand(ToneEditor& editor, const QString& text, std::function<void()> edit, int drag);

  void undo() override { editor_.Restore(before_); }
  void redo() override;
  int id() const override { return 1; }
  bool mergeWith(const QUndoCommand* other) override;

 private:
  ToneEditor& editor_;
  std::function<void()> edit_;  // empty once the first redo ran it
  ToneEditorState before_;
  ToneEditorState after_;
  int drag_;  // the drag the change belongs to; 0 for none
};

// Colour sets added at the end of the list, as one step: the first of them is selected.
class AppendColorSetsCommand : public QUndoCommand {
 public:
  AppendColorSetsCommand(PaletteDocument& document, SelectRow select, const QString& text,
                         std::vector<std::string> lines, int selectedBefore);

  void undo() override;
  void redo() override;

 private:
  PaletteDocument& document_;
  SelectRow select_;
  std::vector<std::string> lines_;
  int selectedBefore_;
  int firstRow_ = -1;
};

// A colour set taken out of the list; undo puts it back at its row, selected.
class DeleteColorSetCommand : public QUndoCommand {
 public:
  DeleteColorSetCommand(PaletteDocument& document, SelectRow select, int row);

  void undo() override;
  void redo() override;

 private:
  PaletteDocument& document_;
  SelectRow select_;
  int row_;
  std::string line_;
};

// A colour set under a new name; the rest of its line stays as it was.
class RenameColorSetCommand : public QUndoCommand {
 public:
  RenameColorSetCommand(PaletteDocument& document, SelectRow select, int row,
                        std::string renamedLine);

  void undo() override;
  void redo() override;

 private:
  PaletteDocument& document_;
  SelectRow select_;
  int row_;
  std::string before_;
  std::string after_;
};

// A part of the character given to another colour set: the lines of the sets whose parts change
// replaced at once, the set given it selected.
class AssignCharacterPartCommand : public QUndoCommand {
 public:
  AssignCharacterPartCommand(PaletteDocument& document, SelectRow select, int row,
                             std::vector<std::string> assignedLines);

  void undo() override;
  void redo() override;

 private:
  void Take(const std::vector<std::string>& lines);

  PaletteDocument& document_;
  SelectRow select_;
  int row_;
  std::vector<std::string> before_;
  std::vector<std::string> after_;
};

// A copy of a colour set put right after it, selected.
class DuplicateColorSetCommand : public QUndoCommand {
 public:
  DuplicateColorSetCommand(PaletteDocument& document, SelectRow select, int row);

  void undo() override;
  void redo() override;

 private:
  PaletteDocument& document_;
  SelectRow select_;
  int row_;
};

// A colour set moved one row up (or, undone, down), following the selection.
class MoveColorSetCommand : public QUndoCommand {
 public:
  MoveColorSetCommand(PaletteDocument& document, SelectRow select, const QString& text, int from,
                      int to);

  void undo() override { Move(to_, from_); }
  void redo() override { Move(from_, to_); }

 private:
  void Move(int from, int to);

  PaletteDocument& document_;
  SelectRow select_;
  int from_;
  int to_;
};

}  // namespace tintfolio
