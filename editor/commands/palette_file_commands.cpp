/*
 * Carries the palette between the document, the tone editor and files on disk. Reading goes
 * through OpenFile, which fills the document and then the editor; writing ends in SaveTo or
 * ExportTo, which convert both back with ToFile, and SaveTo alone marks the document saved. New,
 * Open and a dropped file first pass ConfirmSaveChanges, which may itself run a save. Checks that
 * can raise Error or be declined come before the write, and the bookkeeping (file name, remembered
 * export, restored work) comes after it, so an attempt that stops early changes none of it.
 */
#include "editor/commands/palette_file_commands.h"

#include <QDir>
#include <QFileInfo>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "base/errors.h"
#include "base/file_io.h"
#include "editor/model/palette_document.h"
#include "editor/model/recovery_file.h"
#include "editor/model/tone_editor.h"
#include "editor/platform/desktop.h"
#include "editor/shared/dialog_files.h"
#include "editor/widgets/status_message.h"
#include "export/file_types.h"
#include "export/save_as_type.h"
#include "import/import_file.h"
#include "palette/palette_file.h"

namespace tintfolio {
namespace {

// The view need not end in a null character, so its length is passed along.
QString Text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The types a dialog offers: every one, or only the exports, which follow the native type.
std::span<const FileType> DialogFileTypes(bool exportOnly) {
  // Relies on the native type being the table's first row. An index the dialog returns counts from
  // the start of this span, so it must be looked up in the same span: index 0 is the native type
  // in Save As but the table's second row in Export.
  return SaveFileTypes().subspan(exportOnly ? 1 : 0);
}

// The message language is the window's, so the table's name in it is the one to show.
QString DialogName(const FileType& type) { return Text(MessageName(type.type)); }

QStringList DialogNames(std::span<const FileType> types) {
  QStringList texts;
  for (const FileType& type : types) texts << DialogName(type);
  return texts;
}

// A name typed without an extension takes the one of the file type selected in the dialog.
QString WithTypeExtension(const QString& path, std::span<const FileType> types, int fileType) {
  // Any dot in the last path component counts as an extension: "sky" gets one, "sky.v2" stays as
  // typed. A dot in a folder's name does not count.
  if (QFileInfo(path).fileName().contains(u'.')) return path;
  // An index outside the list, such as -1, falls back to the first type offered.
  const bool known = fileType >= 0 && fileType < static_cast<int>(types.size());
  return path + Text(types[known ? static_cast<std::size_t>(fileType) : 0].extension);
}

// The index among the export types of the one `path` names; the first for none.
int ExportTypeIndex(const QString& path) {
  const std::span<const FileType> types = DialogFileTypes(true);
  // A null result skips the loop. A native file has a type but no row among the exports, so it
  // also ends at 0.
  const FileType* type = FileTypeOf(LocalPath(path));
  for (std::size_t i = 0; type != nullptr && i < types.size(); ++i) {
    if (types[i].type == type->type) return static_cast<int>(i);
  }
  return 0;
}

Error UnknownFileType(const QString& path) {
  QStringList extensions;
  for (const FileType& type : SaveFileTypes()) extensions << Text(type.extension);
  // Both values go into one arg call, which replaces the markers in a single pass; a path that
  // itself contains "%2" is therefore left intact.
  const QString message =
      PaletteFileCommands::tr(
          "ファイル \"%1\" は保存できません。拡張子が %2 のどれでもありません。")
          .arg(QFileInfo(path).absoluteFilePath(),
               extensions.join(PaletteFileCommands::tr("、", "between the extensions")));
  return Error(message.toStdString());
}

}  // namespace

PaletteFileCommands::PaletteFileCommands(PaletteDocument& document, ToneEditor& editor,
                                         Desktop& desktop, StatusMessage& status, QWidget* owner)
    : document_(document), editor_(editor), desktop_(desktop), status_(status), owner_(owner) {}

void PaletteFileCommands::New() {
  if (!ConfirmSaveChanges()) return;
  document_.Clear();
  editor_.ResetScheme();
  exports_.ForgetUntitled();
  // The note about restored work belongs to the palette just cleared; kept, it could raise its
  // question about an unrelated one.
  restoredWork_.reset();
}

void PaletteFileCommands::Open() {
  if (!ConfirmSaveChanges()) return;
  const std::optional<Desktop::ChosenPath> chosen = desktop_.AskOpenFileName(
      owner_, tr("ファイルを開く"), {DialogName(FileTypeFor(SaveType::kPalette))},
      DialogStartFolder(FileDialog::kOpen, document_.fileName()));
  if (!chosen || chosen->path.isEmpty()) return;
  // Remembered before the file is read, so the next dialog starts in this folder even when opening
  // fails.
  RememberDialogFolderOf(FileDialog::kOpen, chosen->path);
  OpenFile(chosen->path);
}

// The whole file is read and checked before anything changes. Another program's palette is
// told by its content, as a drop and import tell it, and left to Import.
void PaletteFileCommands::OpenFile(const QString& path) {
  RequireNoForeignPalette(LocalPath(path));
  PaletteFile file = OpenPaletteFile(LocalPath(path));
  document_.Load(std::move(file.lines), path);
  editor_.LoadScheme(file.schemeSlots, file.background);
  // Exports are looked up by the palette's file name, which is empty while it is untitled. Without
  // this, the next untitled palette would inherit the export target of the last one.
  exports_.ForgetUntitled();
  restoredWork_.reset();
  status_.Show(tr("開きました: %1").arg(ShortenedPath(path)));
}

void PaletteFileCommands::OpenDropped(const QString& path) {
  if (!ConfirmSaveChanges()) return;
  OpenFile(path);
}

void PaletteFileCommands::Save() {
  // An empty name means the palette has no file yet, so the user has to choose one.
  if (document_.fileName().isEmpty()) return SaveAs();
  SaveTo(document_.fileName());
}

void PaletteFileCommands::SaveAs() {
  const std::optional<Desktop::ChosenPath> chosen =
      desktop_.AskSaveFileName(owner_, tr("名前を付けて保存"), DialogNames(DialogFileTypes(false)),
                               {InSaveFolder(QFileInfo(document_.fileName()).fileName())});
  if (!chosen || chosen->path.isEmpty()) return;
  RememberDialogFolderOf(FileDialog::kSave, chosen->path);
  // The selected index is resolved against the same full list the dialog was given.
  SaveTo(WithTypeExtension(chosen->path, DialogFileTypes(false), chosen->fileType));
}

void PaletteFileCommands::Export() {
  const std::optional<Desktop::ChosenPath> chosen = desktop_.AskSaveFileName(
      owner_, tr("エクスポート"), DialogNames(DialogFileTypes(true)), ExportProposal());
  if (!chosen || chosen->path.isEmpty()) return;
  // The dialog's save folder is not updated here: the next proposal comes from the target that
  // ExportTo remembers.
  ExportTo(WithTypeExtension(chosen->path, DialogFileTypes(true), chosen->fileType));
}

void PaletteFileCommands::ExportAgain() {
  const QString target = exports_.TargetOf(document_.fileName());
  if (target.isEmpty()) {
    throw Error(tr("このパレットはまだエクスポートされていません。先に「エクスポート」で"
                   "ファイルと種類を選んでください。")
                    .toStdString());
  }
  ExportTo(target);
}

void PaletteFileCommands::ExportTo(const QString& path) {
  const std::filesystem::path target = LocalPath(path);
  // The native type is refused as well, so typing "sky.tfp" into the export dialog ends in an
  // error and writes nothing.
  if (SaveTypeOf(target) == SaveType::kNone || SaveTypeOf(target) == SaveType::kPalette) {
    throw UnknownFileType(path);
  }
  RequireNotOwnFile(target);
  SaveAsType(target, document_.ToFile(editor_.background(), editor_.schemeSlots()));
  // Reached only when the write succeeded, so a failed export does not become the target of
  // ExportAgain. The document is not marked saved.
  exports_.Remember(document_.fileName(), path);
  status_.Show(tr("エクスポートしました: %1").arg(ShortenedPath(path)));
}

// The last export's name keeps its type also when its folder is gone.
Desktop::ChosenPath PaletteFileCommands::ExportProposal() const {
  const QString last = exports_.TargetOf(document_.fileName());
  // Without an earlier export the name goes in bare: "sky.tfp" is proposed as "sky", and the type
  // selected in the dialog then supplies the extension.
  if (last.isEmpty()) return {InSaveFolder(QFileInfo(document_.fileName()).completeBaseName())};
  const QFileInfo file(last);
  // When the old folder is gone, the same file name is proposed in the save folder instead.
  return {file.dir().exists() ? last : InSaveFolder(file.fileName()), ExportTypeIndex(last)};
}

// An export over the palette's native file, through a link or under another name, would replace
// the palette with the export.
void PaletteFileCommands::RequireNotOwnFile(const std::filesystem::path& target) const {
  const std::filesystem::path own = LocalPath(document_.fileName());
  // Applies just while the palette's own file is native. A palette last saved as a swatch file may
  // be exported over that file, since the numbers are not in it anyway.
  if (SaveTypeOf(own) == SaveType::kPalette) RequireOtherFile(target, own);
}

QString PaletteFileCommands::InSaveFolder(const QString& name) const {
  return InFolder(DialogStartFolder(FileDialog::kSave, document_.fileName()), name);
}

void PaletteFileCommands::SaveTo(const QString& path) {
  const std::filesystem::path target = LocalPath(path);
  if (SaveTypeOf(target) == SaveType::kNone) throw UnknownFileType(path);
  if (SaveTypeOf(target) != SaveType::kPalette) RequireNotOwnFile(target);
  // Declining returns without an error and leaves the document's name and modified state alone.
  // ConfirmSaveChanges and SaveAsPalette read that state afterwards to learn whether the save took
  // place.
  if (!ConfirmReplacingNewer(path)) return;
  SaveAsType(target, document_.ToFile(editor_.background(), editor_.schemeSlots()));
  restoredWork_.reset();
  // Copied before MarkSaved gives the document its new name; FollowSave and the hook need both
  // names.
  const QString previous = document_.fileName();
  document_.MarkSaved(path);
  exports_.FollowSave(previous, path);
  status_.Show(tr("保存しました: %1").arg(ShortenedPath(path)));
  // Runs last, when the document and the remembered exports already carry the new name.
  if (afterSave_) afterSave_(previous, path);
}

bool PaletteFileCommands::ConfirmSaveChanges(const QString& note) {
  // An unmodified palette can still hold numbers that its swatch file lacks, so the second
  // question is asked here too.
  if (!document_.modified()) return ConfirmSaveNumbers();
  QString question = tr("パレットの内容は変更されています。変更を保存しますか？");
  if (!note.isEmpty()) question += QStringLiteral("\n\n") + note;
  switch (desktop_.AskYesNoCancel(owner_, question, tr("保存確認"))) {
    case Desktop::Answer::kYes:
      Save();
      // Save returns normally when its dialog is cancelled or a replacement is declined, so the
      // modified flag has to tell whether it worked. After a save to a swatch type the question
      // about the numbers follows.
      return !document_.modified() && ConfirmSaveNumbers();
    case Desktop::Answer::kNo:
      // Discarding the changes also skips the question about the numbers.
      return true;
    case Desktop::Answer::kCancel:
      break;
  }
  return false;
}

void PaletteFileCommands::AskBeforeReplacingNewer(const QString& fileName,
                                                  const QDateTime& keptAt) {
  // Only noted here; SaveTo consults it through ConfirmReplacingNewer. A later call replaces the
  // earlier note.
  restoredWork_ = RestoredWork{fileName, keptAt};
}

bool PaletteFileCommands::ConfirmReplacingNewer(const QString& path) {
  // The names are compared as text, so saving the restored work under another name asks nothing
  // here.
  if (!restoredWork_ || restoredWork_->fileName != path) return true;
  const std::optional<QDateTime> written = WrittenSince(path, restoredWork_->keptAt);
  if (!written) return true;
  const QString question =
      tr("\"%1\" は %2 に保存されていて、復元した作業が記録された %3 より新しくなっています。"
         "復元した作業で置き換えますか？")
          .arg(path, RecoveryTimeText(*written), RecoveryTimeText(restoredWork_->keptAt));
  // No and Cancel both stop the save. The note stays, so the next save to this file asks again.
  return desktop_.AskYesNoCancel(owner_, question, tr("保存確認")) == Desktop::Answer::kYes;
}

bool PaletteFileCommands::NumbersOnlyInMemory() const {
  const QString& fileName = document_.fileName();
  // An untitled palette gives false: it has no swatch file that could have dropped the numbers.
  return !fileName.isEmpty() && SaveTypeOf(LocalPath(fileName)) != SaveType::kPalette;
}

bool PaletteFileCommands::ConfirmSaveNumbers() {
  if (!NumbersOnlyInMemory()) return true;
  // Yes goes on only if the native save succeeds, No accepts losing the numbers, and Cancel stops
  // the command that asked.
  switch (desktop_.AskSaveOrDiscard(
      owner_,
      tr("カラーセットの数値は .tfp ファイルにしか保存されません。\"%1\" には色だけが"
         "保存されています。パレットを .tfp で保存しますか？")
          .arg(QFileInfo(document_.fileName()).fileName()),
      tr("保存確認"), tr(".tfpで保存"))) {
    case Desktop::Answer::kYes:
      return SaveAsPalette();
    case Desktop::Answer::kNo:
      return true;
    case Desktop::Answer::kCancel:
      break;
  }
  return false;
}

bool PaletteFileCommands::SaveAsPalette() {
  const FileType& native = FileTypeFor(SaveType::kPalette);
  const std::optional<Desktop::ChosenPath> chosen = desktop_.AskSaveFileName(
      owner_, tr("名前を付けて保存"), {DialogName(native)},
      {InSaveFolder(QFileInfo(document_.fileName()).completeBaseName() + Text(native.extension))});
  if (!chosen || chosen->path.isEmpty()) return false;
  RememberDialogFolderOf(FileDialog::kSave, chosen->path);
  // Index 0 of the full list is the native type, the one type this dialog offers. A name typed
  // with another extension keeps it.
  SaveTo(WithTypeExtension(chosen->path, DialogFileTypes(false), 0));
  // Judged by the file the document has now: after a name with a swatch extension, or a declined
  // replacement of a newer file, it is still not native and the answer is false.
  return !NumbersOnlyInMemory();
}

}  // namespace tintfolio
