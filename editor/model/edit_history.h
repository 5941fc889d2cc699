#pragma once

#include <QObject>
#include <QUndoStack>
#include <functional>
#include <string>
#include <vector>

#include "editor/model/palette_document.h"
#include "editor/model/tone_editor.h"

namespace tintfolio {

// The steps the user can take back and do again. Every edit of the tone editor and of the
// palette list goes through here and becomes one step; the changes of one drag become one step.
// The palette counts as unmodified again whenever undo or redo returns to the step at which it
// was last opened or saved.
class EditHistory : public QObject {
  Q_OBJECT

 public:
  EditHistory(ToneEditor& editor, PaletteDocument& document, QObject* parent = nullptr);

  QUndoStack& stack() { return stack_; }

  // A step's name in the language in effect. Steps keep their names in the source language
  // (marked for translation in this class's context), so that they read right after a change of
  // language too.
  static QString StepName(const QString& text);

  // Runs `edit` on the tone editor as a step named `text`, kept unless it changed nothing. Like
  // any push, it ends the steps that could have been redone, even when it changed nothing.
  void EditTones(const QString& text, const std::function<void()>& edit);
  // As EditTones, but never merged into a drag under way: for an edit that arrives on its own.
  void EditTonesApart(const QString& text, const std::function<void()>& edit);
  // Tone edits between these two merge into one step.
  void BeginDrag();
  void EndDrag();
  bool dragging() const { return drag_ != 0; }

  void AddColorSet(std::string line, int selectedBefore);
  // Appends the colour sets of imported files as one step.
  void ImportColorSets(std::vector<std::string> lines, int selectedBefore);
  // Deletes the row and recalls the colour set that takes its place, as one step.
  void DeleteColorSet(int row, const std::function<void(int row)>& recall);
  void MoveColorSet(int from, int to);
  // Gives the colour set at `row` the name `nameBytes` (code page 932), keeping the rest of it.
  // Raises ConversionError when the line cannot be read. A name it already has is no step.
  void RenameColorSet(int row, const std::string& nameBytes);
  void DuplicateColorSet(int row);
  // Gives the character's part of flat colour `flat` to the colour set at `row`, taking it from
  // any other set, as one step. Raises ListLineError when a line cannot be read. A part the set
  // already has alone is no step.
  void AssignCharacterPart(TColor flat, int row);

 Q_SIGNALS:
  // A step wants this row of the palette list shown as selected; -1 for none.
  void rowSelected(int row);
  // A drag began: its steps come at the pointer's pace until it ends.
  void dragStarted();
  // The drag under way ended: what waits out a drag can show the tones it left.
  void dragEnded();
  // A rename, or its undo or redo, gave the colour set at `row` a name; the row is shown as
  // selected.
  void colorSetRenamed(int row);

 private:
  void SelectRow(int row) { Q_EMIT rowSelected(row); }

  ToneEditor& editor_;
  PaletteDocument& document_;
  QUndoStack stack_;
  int drag_ = 0;  // the drag under way, 0 when none is
  int lastDrag_ = 0;
};

}  // namespace tintfolio
