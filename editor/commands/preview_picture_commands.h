#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <array>
#include <filesystem>

#include "picture/color_vision.h"

class QAction;
class QWidget;

namespace tintfolio {

class StatusMessage;

class Desktop;
class PaletteDocument;
class PreviewPanel;
class ToneEditor;

// What the preview paints the tones on: the sphere, one of our own shapes or a picture file.
enum class PreviewShape { kSphere, kClothFold, kHeadWithHair, kPicture };

// Choosing what the preview shows (a shape, a picture file with or without line art, a kind of
// colour vision) and saving every colour set of the palette painted that way as a sheet. The
// choice is the user's, not the palette's: it is kept in the settings and shown again at the
// next start. A file that cannot be read as a picture changes nothing.
class PreviewPictureCommands {
  Q_DECLARE_TR_FUNCTIONS(tintfolio::PreviewPictureCommands)

 public:
  PreviewPictureCommands(PreviewPanel& panel, const PaletteDocument& document,
                         const ToneEditor& editor, Desktop& desktop, StatusMessage& status,
                         QWidget* owner);

  void ChoosePicture();
  void ChooseLineArt();
  // The picture in the file at `path`, without line art.
  void ShowPicture(const QString& path);
  // A shape of our own, with its own line art, or the sphere.
  void ShowShape(PreviewShape shape);
  void ShowAsSeenWith(ColorVision vision);
  void SaveSheet();

  // The actions of the four kinds of vision, in the order of ColorVision; the one shown is
  // checked.
  void UseVisionActions(const std::array<QAction*, 4>& actions);

 private:
  void RestoreChoice();
  void TakeShape(PreviewShape shape);
  void Show();
  void RememberChoice() const;
  QString PictureFolder() const;
  void RequireOtherThanInputs(const std::filesystem::path& sheet) const;

  PreviewPanel& panel_;
  const PaletteDocument& document_;
  const ToneEditor& editor_;
  Desktop& desktop_;
  StatusMessage& status_;
  QWidget* owner_;
  PreviewShape shape_ = PreviewShape::kSphere;
  QString picturePath_;  // of the picture file shown
  QString lineArtPath_;  // of line art chosen over the shape; empty for the shape's own
  QImage shading_;
  QImage lineArt_;
  ColorVision vision_ = ColorVision::kNormal;
  std::array<QAction*, 4> visionActions_{};
};

}  // namespace tintfolio
