/*
 * Decides what the preview paints on: a shading picture, line art over it and a kind of colour
 * vision. A choice is read from its file or built in, stored in the members by TakeShape, and then
 * passed by Show to the panel and the settings; the constructor takes the way back, from the
 * settings to the panel. TakeShape drops the current line art, so line art must be set after it.
 * The panel's painting options also serve to save the palette as a PNG sheet.
 */
#include "editor/commands/preview_picture_commands.h"

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>

#include "base/errors.h"
#include "base/file_io.h"
#include "editor/model/color_set_list_model.h"
#include "editor/model/palette_document.h"
#include "editor/model/tone_editor.h"
#include "editor/panels/preview_panel.h"
#include "editor/platform/desktop.h"
#include "editor/platform/settings.h"
#include "editor/shared/dialog_files.h"
#include "editor/widgets/status_message.h"
#include "picture/palette_sheet.h"
#include "picture/picture_reader.h"
#include "picture/shape_pictures.h"

namespace tintfolio {
namespace {

// How the settings name each shape and each vision, in the order of their enumerations.
const std::array<QString, 4> kShapeNames = {QStringLiteral("sphere"), QStringLiteral("clothFold"),
                                            QStringLiteral("headWithHair"),
                                            QStringLiteral("picture")};
const std::array<QString, 4> kVisionNames = {QStringLiteral("normal"), QStringLiteral("protan"),
                                             QStringLiteral("deutan"), QStringLiteral("tritan")};

// The position of the stored name is the enumeration value: "deutan" is found at 2 among the
// vision names and becomes the value 2. An unknown or empty name gives the first value, so
// respelling a name makes choices stored under it fall back to that.
template <typename Enum>
Enum Remembered(const Setting<QString>& setting, const std::array<QString, 4>& names) {
  const QString name = Read(setting);
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<Enum>(i);
  }
  return static_cast<Enum>(0);
}

QStringList PictureFileTypes() {
  return {PreviewPictureCommands::tr("画像 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp)")};
}

// The picture in the file, or the null picture when there is none to read there.
QImage PictureOrNothing(const QString& path) {
  if (path.isEmpty()) return {};
  try {
    return ReadPicture(LocalPath(path));
  } catch (const Error&) {
    return {};
  }
}

}  // namespace

PreviewPictureCommands::PreviewPictureCommands(PreviewPanel& panel, const PaletteDocument& document,
                                               const ToneEditor& editor, Desktop& desktop,
                                               StatusMessage& status, QWidget* owner)
    : panel_(panel),
      document_(document),
      editor_(editor),
      desktop_(desktop),
      status_(status),
      owner_(owner) {
  // Comes after the references are set, because it already shows the restored choice on the panel.
  RestoreChoice();
}

// A remembered file that can no longer be read leaves the preview on the sphere, or without that
// line art, without a word: the file may have been moved or removed since, on purpose.
void PreviewPictureCommands::RestoreChoice() {
  vision_ = Remembered<ColorVision>(settings::kPreviewVision, kVisionNames);
  picturePath_ = Read(settings::kPreviewPicture);
  PreviewShape shape = Remembered<PreviewShape>(settings::kPreviewShape, kShapeNames);
  // Loaded before TakeShape, which leaves shading_ untouched for a picture. The path is kept even
  // if reading fails.
  if (shape == PreviewShape::kPicture) shading_ = PictureOrNothing(picturePath_);
  if (shading_.isNull() && shape == PreviewShape::kPicture) shape = PreviewShape::kSphere;
  TakeShape(shape);
  const QString lineArtPath = Read(settings::kPreviewLineArt);
  // Comes after TakeShape, which would clear it. If no file can be read, line art built into the
  // shape, such as the cloth fold's, stays in place.
  const QImage lineArt = PictureOrNothing(lineArtPath);
  if (!lineArt.isNull()) {
    lineArt_ = lineArt;
    lineArtPath_ = lineArtPath;
  }
  // Calls the panel directly and not through Show, so the settings are not rewritten: a file that
  // is missing now is tried again at the next start if nothing else was chosen meanwhile.
  panel_.ShowOn(shading_, lineArt_);
  panel_.ShowAsSeenWith(vision_);
}

void PreviewPictureCommands::ChoosePicture() {
  const std::optional<Desktop::ChosenPath> chosen = desktop_.AskOpenFileName(
      owner_, tr("プレビューの絵を選ぶ"), PictureFileTypes(), PictureFolder());
  if (!chosen || chosen->path.isEmpty()) return;
  RememberDialogFolderOf(FileDialog::kPicture, chosen->path);
  ShowPicture(chosen->path);
}

void PreviewPictureCommands::ChooseLineArt() {
  const std::optional<Desktop::ChosenPath> chosen =
      desktop_.AskOpenFileName(owner_, tr("線画を選ぶ"), PictureFileTypes(), PictureFolder());
  if (!chosen || chosen->path.isEmpty()) return;
  RememberDialogFolderOf(FileDialog::kPicture, chosen->path);
  // Raises Error for an unreadable file before any member changes, so the preview keeps its former
  // line art. The shape stays as it is.
  lineArt_ = ReadPicture(LocalPath(chosen->path));
  lineArtPath_ = chosen->path;
  Show();
}

void PreviewPictureCommands::ShowPicture(const QString& path) {
  shading_ = ReadPicture(LocalPath(path));
  picturePath_ = path;
  // Needs shading_ to be loaded already. It also removes line art chosen earlier, so line art for
  // a new picture has to be chosen after the picture.
  TakeShape(PreviewShape::kPicture);
  Show();
}

void PreviewPictureCommands::ShowShape(PreviewShape shape) {
  TakeShape(shape);
  Show();
}

// A picture file keeps the picture read last.
void PreviewPictureCommands::TakeShape(PreviewShape shape) {
  // Starts out empty and stays so for the sphere and for a picture file, which bring no line art
  // of their own; for the sphere the shading becomes null too.
  ShapePicture picture;
  if (shape == PreviewShape::kClothFold) picture = ClothFoldPicture();
  if (shape == PreviewShape::kHeadWithHair) picture = HeadWithHairPicture();
  if (shape != PreviewShape::kPicture) shading_ = picture.shading;
  lineArt_ = picture.lineArt;
  shape_ = shape;
  // Built-in line art has no file. An old path left here would be stored and would replace it at
  // the next start.
  lineArtPath_.clear();
}

void PreviewPictureCommands::Show() {
  panel_.ShowOn(shading_, lineArt_);
  RememberChoice();
}

void PreviewPictureCommands::RememberChoice() const {
  Write(settings::kPreviewShape, kShapeNames[static_cast<std::size_t>(shape_)]);
  // Stored for other shapes too: after a change to the sphere the settings hold "sphere" beside
  // the old picture path, which RestoreChoice then does not read.
  Write(settings::kPreviewPicture, picturePath_);
  Write(settings::kPreviewLineArt, lineArtPath_);
}

void PreviewPictureCommands::ShowAsSeenWith(ColorVision vision) {
  vision_ = vision;
  panel_.ShowAsSeenWith(vision);
  Write(settings::kPreviewVision, kVisionNames[static_cast<std::size_t>(vision)]);
  QAction* action = visionActions_[static_cast<std::size_t>(vision)];
  // The actions share an exclusive group, so checking this one unchecks the others.
  if (action != nullptr) action->setChecked(true);
}

// The actions must be non-null and in the order of ColorVision, because its values index them.
void PreviewPictureCommands::UseVisionActions(const std::array<QAction*, 4>& actions) {
  visionActions_ = actions;
  // Owned by the first action and destroyed with it.
  auto* group = new QActionGroup(actions[0]);
  for (QAction* action : actions) {
    action->setCheckable(true);
    group->addAction(action);
  }
  // Shows the vision restored at construction, when there were no actions to check yet.
  actions[static_cast<std::size_t>(vision_)]->setChecked(true);
}

QString PreviewPictureCommands::PictureFolder() const {
  return DialogStartFolder(FileDialog::kPicture, document_.fileName());
}

void PreviewPictureCommands::SaveSheet() {
  const QString name = document_.fileName().isEmpty()
                           ? QStringLiteral("palette")
                           : QFileInfo(document_.fileName()).completeBaseName();
  const std::optional<Desktop::ChosenPath> chosen =
      desktop_.AskSaveFileName(owner_, tr("パレットシートを保存"), {tr("PNG 画像 (*.png)")},
                               {InFolder(PictureFolder(), name + QStringLiteral(".png"))});
  if (!chosen || chosen->path.isEmpty()) return;
  RememberDialogFolderOf(FileDialog::kPicture, chosen->path);
  QString path = chosen->path;
  // "sky" becomes "sky.png", while a name that has a suffix keeps it. This precedes the check
  // below, which must see the path that is really written.
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".png");
  RequireOtherThanInputs(LocalPath(path));
  SavePaletteSheet(LocalPath(path), document_.colorSets().lines(), editor_.background(),
                   panel_.PaintingOptions());
  status_.Show(tr("パレットシートを保存しました: %1").arg(ShortenedPath(path)));
}

// A sheet over the palette's own file, or over the picture or line art it is painted on, would
// replace them with a PNG (the dialog's "replace?" does not know they are in use).
void PreviewPictureCommands::RequireOtherThanInputs(const std::filesystem::path& sheet) const {
  // picturePath_ outlives a change to another shape, so it counts as an input only while the
  // picture is shown.
  const QString picture = shape_ == PreviewShape::kPicture ? picturePath_ : QString();
  for (const QString& input : {document_.fileName(), picture, lineArtPath_}) {
    // Empty entries stand for an untitled palette, a shape without a picture file, or line art
    // that has no file. A match raises Error before the sheet is written.
    if (!input.isEmpty()) RequireOtherFile(sheet, LocalPath(input));
  }
}

}  // namespace tintfolio
