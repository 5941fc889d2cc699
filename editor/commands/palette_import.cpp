#include "editor/commands/palette_import.h"

#include <QFileInfo>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "base/file_io.h"
#include "base/message_language.h"
#include "editor/model/edit_history.h"
#include "editor/model/palette_document.h"
#include "editor/model/tone_editor.h"
#include "editor/platform/desktop.h"
#include "editor/shared/dialog_files.h"
#include "export/save_as_type.h"
#include "import/import_file.h"
#include "import/import_type.h"
#include "palette/color_set_line.h"
#include "picture/picture_reader.h"

namespace tintfolio {
namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// The type the file's first bytes show; none also for a file that cannot be read, which the
// extension then decides (and reading it again reports).
const ImportType* ImportTypeByContent(const QString& path) {
  try {
    return ImportTypeOfContent(ReadFileStart(LocalPath(path), kContentSignatureBytes));
  } catch (const Error&) {
    return nullptr;
  }
}

// A native file is told by its extension, unless its content is another program's palette.
bool IsNativePalette(const QString& path) {
  return SaveTypeOf(LocalPath(path)) == SaveType::kPalette && ImportTypeByContent(path) == nullptr;
}

// As import reads it: by content, else by extension.
bool IsImportable(const QString& path) {
  return ImportTypeByContent(path) != nullptr || ImportTypeOf(LocalPath(path)) != nullptr;
}

}  // namespace

PaletteImport::PaletteImport(EditHistory& history, const ToneEditor& editor,
                             const PaletteDocument& document, Desktop& desktop, QWidget* owner)
    : history_(history), editor_(editor), document_(document), desktop_(desktop), owner_(owner) {}

QStringList PaletteImport::DialogFileTypes() {
  QStringList patterns;
  QStringList types;
  for (const ImportType& type : ImportTypes()) {
    patterns << QStringLiteral("*") + QString::fromUtf8(type.extension);
    // The message language is the window's, so the table's name in it is the one to show.
    types << Text(Localized(type.dialogName, type.englishDialogName));
  }
  types.prepend(tr("読み込めるすべてのパレット (%1)").arg(patterns.join(u' ')));
  return types;
}

void PaletteImport::Import(int selectedRow) {
  const QStringList paths =
      desktop_.AskOpenFileNames(owner_, tr("インポート"), DialogFileTypes(),
                                DialogStartFolder(FileDialog::kImport, document_.fileName()));
  if (paths.isEmpty()) return;
  RememberDialogFolderOf(FileDialog::kImport, paths.first());
  ImportFiles(paths, selectedRow);
}

void PaletteImport::ImportFiles(const QStringList& paths, int selectedRow) {
  std::vector<std::filesystem::path> files;
  for (const QString& path : paths) files.push_back(LocalPath(path));
  std::vector<ImportedPalette> imported;
  try {
    imported = ImportWithProgress(files);
  } catch (const ImportCancelled&) {
    return;
  }
  std::vector<std::string> lines;
  QStringList notes;
  for (std::size_t i = 0; i < files.size(); ++i) {
    for (const ColorSet& set : imported[i].sets) lines.push_back(FormatColorSet(set));
    for (const std::string& note : DescribeImport(imported[i], files[i])) notes << Text(note);
  }
  if (lines.empty()) notes << tr("読み込んだファイルに色がありませんでした。");
  history_.ImportColorSets(std::move(lines), selectedRow);
  if (!notes.isEmpty()) desktop_.ShowNote(owner_, notes.join(u'\n'));
}

// Finding the nearest tones for a large palette takes a while: the user sees how far it came
// and may stop it, which leaves the palette as it was.
std::vector<ImportedPalette> PaletteImport::ImportWithProgress(
    const std::vector<std::filesystem::path>& files) {
  const std::unique_ptr<TaskProgress> progress =
      desktop_.StartProgress(owner_, tr("パレットを読み込んでいます..."));
  return tintfolio::ImportFiles(files, editor_.params(), editor_.lightness(),
                                [&progress](std::size_t, std::size_t done, std::size_t total) {
                                  if (!progress->Advance(done, total)) throw ImportCancelled();
                                });
}

FileDrop FileDropOf(const QList<QUrl>& urls) {
  if (urls.isEmpty()) return FileDrop::kRefuse;
  QStringList paths;
  for (const QUrl& url : urls) {
    if (!url.isLocalFile() || !QFileInfo(url.toLocalFile()).isFile()) return FileDrop::kRefuse;
    paths << url.toLocalFile();
  }
  if (paths.size() == 1 && IsNativePalette(paths.first())) return FileDrop::kOpen;
  if (paths.size() == 1 && IsPictureFile(LocalPath(paths.first()))) return FileDrop::kReference;
  return std::ranges::all_of(paths, IsImportable) ? FileDrop::kImport : FileDrop::kRefuse;
}

}  // namespace tintfolio
