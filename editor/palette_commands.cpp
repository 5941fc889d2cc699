// New, Open, Save, Save As and Exit.
#include <QFile>
#include <QFileInfo>
#include <array>
#include <filesystem>
#include <optional>

#include "base/errors.h"
#include "editor/UTintfolio.h"
#include "editor/palette_list_model.h"
#include "export/save_as_type.h"
#include "palette/palette_file.h"

namespace tintfolio {
namespace {

struct SaveFileType {
  const char* text;  // as the save dialog lists it
  const char* extension;
};

constexpr std::array<SaveFileType, 6> kSaveFileTypes = {{
    {"Tintfolioパレット(*.tfp)", ".tfp"},
    {"Photoshopスウォッチ (*.aco)", ".aco"},
    {"Adobeスウォッチ交換 (*.ase)", ".ase"},
    {"Painterカラー設定 (*.colors)", ".colors"},
    {"ビットマップイメージ (*.bmp)", ".bmp"},
    {"GIMPパレット (*.gpl)", ".gpl"},
}};

constexpr const char* kOpenFileType = "Tintfolioパレット(*.tfp)";

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

QStringList SaveFileTypes() {
  QStringList texts;
  for (const SaveFileType& type : kSaveFileTypes) texts << Text(type.text);
  return texts;
}

// A name typed without an extension takes the one of the file type selected in the dialog.
QString WithTypeExtension(const QString& path, int fileType) {
  if (QFileInfo(path).fileName().contains(u'.')) return path;
  const bool known = fileType >= 0 && fileType < static_cast<int>(kSaveFileTypes.size());
  return path + Text(kSaveFileTypes[known ? static_cast<std::size_t>(fileType) : 0].extension);
}

std::filesystem::path FilePath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

Error UnknownFileType(const QString& path) {
  QStringList extensions;
  for (const SaveFileType& type : kSaveFileTypes) extensions << Text(type.extension);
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
  const std::optional<Desktop::ChosenPath> chosen =
      desktop().AskOpenFileName(this, Text("ファイルを開く"), {Text(kOpenFileType)});
  if (!chosen || chosen->path.isEmpty()) return;
  OpenPalette(chosen->path);
}

void TForm1::OpenAtStart(const QString& path) {
  RunCommand([this, &path] { OpenPalette(path); });
}

void TForm1::OpenPalette(const QString& path) {
  LoadPaletteFile(path);
  fileName = path;
  modified = false;
  UpdateTitle();
}

void TForm1::LoadPaletteFile(const QString& path) {
  PaletteFile file = OpenPaletteFile(FilePath(path));
  previewBgR = static_cast<std::uint8_t>(RedOf(file.background));
  previewBgG = static_cast<std::uint8_t>(GreenOf(file.background));
  previewBgB = static_cast<std::uint8_t>(BlueOf(file.background));
  slots = file.slots;
  ReplaceItems(std::move(file.lines));
  pbPaletteMouseDown(Qt::LeftButton, Qt::NoModifier, 0, 0);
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
      desktop().AskSaveFileName(this, Text("名前を付けて保存"), SaveFileTypes());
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
