#pragma once

#include <QCoreApplication>
#include <QList>
#include <QStringList>
#include <QUrl>
#include <filesystem>
#include <vector>

#include "import/import_file.h"

class QWidget;

namespace tintfolio {

class Desktop;
class EditHistory;
class PaletteDocument;
class ToneEditor;

// Import: the colours of palette files of other programs become colour sets at the end of the
// palette, in one step that undo takes back whole. Colours that a Tintfolio export split into
// "X:A", "X:B" and "X:C" come back as the colour set X; any other colour gets the shadow and
// shade numbers the editor holds now.
class PaletteImport {
  Q_DECLARE_TR_FUNCTIONS(tintfolio::PaletteImport)

 public:
  PaletteImport(EditHistory& history, const ToneEditor& editor, const PaletteDocument& document,
                Desktop& desktop, QWidget* owner);

  // Asks for the files in a dialog and imports them. `selectedRow` is the row undo selects again.
  void Import(int selectedRow);
  // Every file is read before the palette changes, so a damaged one leaves it as it was: raises
  // Error naming the file. What was converted or renamed on the way is told in a note. An import
  // that takes longer than half a second shows its progress; Cancel there leaves the palette as
  // it was and says nothing more.
  void ImportFiles(const QStringList& paths, int selectedRow);

  // "every readable palette" first, then each readable type, as the dialog lists them.
  static QStringList DialogFileTypes();

 private:
  // Thrown from the progress to end an import the user cancelled.
  struct ImportCancelled {};

  std::vector<ImportedPalette> ImportWithProgress(const std::vector<std::filesystem::path>& files);

  EditHistory& history_;
  const ToneEditor& editor_;
  const PaletteDocument& document_;
  Desktop& desktop_;
  QWidget* owner_;
};

// What dropping files onto the window does: one native palette opens as Open does; one picture,
// told by its content, becomes the reference picture; files that all have a readable type are
// imported; anything else is not taken.
enum class FileDrop { kRefuse, kOpen, kReference, kImport };
FileDrop FileDropOf(const QList<QUrl>& urls);

}  // namespace tintfolio
