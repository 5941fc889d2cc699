// New, Open, Save, Save As and Exit.
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "base/errors.h"
#include "editor/UTintfolio.h"
#include "editor/palette_list_model.h"
#include "export/save_as_type.h"
#include "palette/palette_file.h"

namespace tintfolio {
namespace {

QString Text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QStringList SaveDialogFileTypes() {
  QStringList texts;
  for (const FileType& type : SaveFileTypes()) texts << Text(type.dialogName);
  return texts;
}

// A name typed without an extension takes the one of the file type selected in the dialog.
QString WithTypeExtension(const QString& path, int fileType) {
  if (QFileInfo(path).fileName().contains(u'.')) return path;
  const std::span<const FileType> types = SaveFileTypes();
  const bool known = fileType >= 0 && fileType < static_cast<int>(types.size());
  return path + Text(types[known ? static_cast<std::size_t>(fileType) : 0].extension);
}

std::filesystem::path FilePath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

Error UnknownFileType(const QString& path) {
  QStringList extensions;
  for (const FileType& type : SaveFileTypes()) extensions << Text(type.extension);
  const QString message = Text("ファイル \"") + QFileInfo(path).absoluteFilePath() +
                          Text("\" は保存できません。拡張子が ") + extensions.join(u'、') +
                          Text(" のどれでもありません。");
  return Error(message.toStdString());
}

}  // namespace

void TForm1::N1Click() {
  if (!ConfirmSaveChanges()) return;
  fileName.clear();
  ReplaceItems({});
  ResetSlots(slots);
  PaintSchemePalette();
  modified = false;
  UpdateTitle();
}

void TForm1::O1Click() {
  if (!ConfirmSaveChanges()) return;
  const std::optional<Desktop::ChosenPath> chosen = desktop().AskOpenFileName(
      this, Text("ファイルを開く"), {Text(FileTypeFor(SaveType::kPalette).dialogName)});
  if (!chosen || chosen->path.isEmpty()) return;
  OpenPalette(chosen->path);
}

void TForm1::OpenAtStart(const QString& path) {
  RunCommand([this, &path] { OpenPalette(path); });
}

void TForm1::OpenPalette(const QString& path) {
  if (!LoadPaletteFile(path)) return;
  fileName = path;
  modified = false;
  UpdateTitle();
}

bool TForm1::LoadPaletteFile(const QString& path) {
  std::optional<PaletteFile> file = OpenPaletteFile(FilePath(path));
  if (!file) return false;
  previewBgR = static_cast<std::uint8_t>(RedOf(file->background));
  previewBgG = static_cast<std::uint8_t>(GreenOf(file->background));
  previewBgB = static_cast<std::uint8_t>(BlueOf(file->background));
  slots = file->slots;
  ReplaceItems(std::move(file->lines));
  pbPaletteMouseDown(Qt::LeftButton, Qt::NoModifier, 0, 0);
  return true;
}

// Nothing changes until the file is written whole: a failed save leaves the palette modified,
// under its old name, and the file on disk as it was.
void TForm1::SaveTo(const QString& path) {
  const std::filesystem::path target = FilePath(path);
  if (SaveTypeOf(target) == SaveType::kNone) throw UnknownFileType(path);
  SaveAsType(target, CurrentPalette());
  fileName = path;
  modified = false;
  UpdateTitle();
}

PaletteFile TForm1::CurrentPalette() const {
  return {MakeColor(previewBgR, previewBgG, previewBgB), slots, lbPaletteItems->lines()};
}

void TForm1::S1Click() {
  if (fileName.isEmpty()) return A1Click();
  SaveTo(fileName);
}

void TForm1::A1Click() {
  const std::optional<Desktop::ChosenPath> chosen =
      desktop().AskSaveFileName(this, Text("名前を付けて保存"), SaveDialogFileTypes());
  if (!chosen || chosen->path.isEmpty()) return;
  SaveTo(WithTypeExtension(chosen->path, chosen->fileType));
}

void TForm1::X1Click() { close(); }

bool TForm1::ConfirmSaveChanges() {
  if (!modified) return true;
  switch (desktop().AskYesNoCancel(
      this, Text("パレットの内容は変更されています。変更を保存しますか？"), Text("保存確認"))) {
    case Desktop::Answer::kYes:
      S1Click();
      return !modified;
    case Desktop::Answer::kNo:
      return true;
    case Desktop::Answer::kCancel:
      break;
  }
  return false;
}

}  // namespace tintfolio
