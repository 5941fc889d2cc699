#pragma once

#include <QObject>
#include <QString>
#include <string>
#include <vector>

#include "editor/model/color_set_list_model.h"
#include "palette/palette_file.h"

namespace tintfolio {

// The palette being edited: its colour-set lines, the file it came from or was saved to, and
// whether it changed since. Every edit of the list goes through these mutators.
class PaletteDocument : public QObject {
  Q_OBJECT

 public:
  explicit PaletteDocument(QObject* parent = nullptr);

  ColorSetListModel* colorSets() { return &colorSets_; }
  const ColorSetListModel& colorSets() const { return colorSets_; }
  int count() const { return colorSets_.count(); }
  const std::string& line(int row) const { return colorSets_.line(row); }
  const QString& fileName() const { return fileName_; }
  bool modified() const { return modified_; }

  // Adds the line at the end and gives its row.
  int Append(std::string line);
  // Puts a line back at `row`, as undoing its deletion does.
  void Insert(int row, std::string line);
  // Deleting marks the palette modified, also when it takes the last line away.
  void Remove(int row);
  // A new line in place of the one at `row`, as a rename makes.
  void Replace(int row, std::string line);
  // Moving changes the order only; the palette does not count as modified.
  void MoveUp(int row);
  void MoveDown(int row);
  // An empty, untitled palette.
  void Clear();
  // The lines of a file just read, under its name, unmodified.
  void Load(std::vector<std::string> lines, const QString& fileName);
  // The palette as its native file keeps it, with the scheme the editor holds.
  PaletteFile ToFile(TColor background, const SchemeSlots& scheme) const;
  // After the palette was written whole to `fileName`.
  void MarkSaved(const QString& fileName);
  // The list is back as it was when last opened or saved.
  void MarkUnmodified() { SetModified(false); }
  // Keeps the file name but counts the palette as changed, as a recovered one is.
  void MarkModified() { SetModified(true); }

 Q_SIGNALS:
  void modifiedChanged(bool modified);
  // New, Open and Save give the palette its file name, also the one it had; empty: untitled.
  void named(const QString& fileName);
  // The lines were replaced by another palette's: New, Open, a recovery.
  void loaded();
  // The palette was written whole to its file.
  void saved();

 private:
  void SetModified(bool modified);
  void Name(const QString& fileName);

  ColorSetListModel colorSets_;
  QString fileName_;
  bool modified_ = false;
};

}  // namespace tintfolio
