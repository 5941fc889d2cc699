#pragma once

#include <QGroupBox>
#include <QImage>
#include <memory>

#include "picture/color_vision.h"
#include "picture/palette_sheet.h"
#include "picture/shading_masks.h"

class QCheckBox;
class QLabel;
class QSpinBox;

namespace tintfolio {

class EditHistory;
class RepaintPacer;
class ToneEditor;
class TonePreview;

// The preview's group: the current tones on the sphere or on a shading picture over the preview
// background, the options of how it shows them (in colour or grey, soft or hard edges), the grey
// levels where a picture's shadow and surface begin, and which colour vision it shows them as.
// A picture dropped on it is handed on as pictureDropped, for the commands to read.
class PreviewPanel : public QGroupBox {
  Q_OBJECT

 public:
  PreviewPanel(ToneEditor& editor, EditHistory& history, QWidget* parent);

  // Turns both options over at once.
  void InvertOptions();
  // Shows the tones as greys that look as light as they do in the set's lightness model, or in
  // colour again.
  void ToggleValueView();
  // Sets the preview background back to white, as one step of the history.
  void MakeBackgroundWhite();

  // Paints the tones on `shading` with `lineArt` over it; a null shading is the sphere, a null
  // line art none.
  void ShowOn(const QImage& shading, const QImage& lineArt);
  void ShowAsSeenWith(ColorVision vision);
  // While `pacer` is on, the preview composes only just before the window repaints.
  void PaceWith(RepaintPacer& pacer);

  // How a palette sheet paints every colour set as the preview paints the current one.
  SheetOptions PaintingOptions() const;

  QList<QWidget*> ReadingOrder() const;
  void ShowTips();

 signals:
  void pictureDropped(const QString& path);
  // The thresholds, the edges, the value view or the colour vision changed.
  void paintingOptionsChanged();

 protected:
  void changeEvent(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void ApplyOptions();
  void ApplyThresholds();
  void UseMasks();
  void KeepThresholdsApart();
  void ShowVisionLabel();
  ShadingThresholds thresholds() const;

  ToneEditor& editor_;
  EditHistory& history_;
  QCheckBox* colorCheck_;
  QCheckBox* gradientCheck_;
  TonePreview* preview_;
  QLabel* thresholdsLabel_;
  QSpinBox* lowerThresholdSpin_;
  QSpinBox* upperThresholdSpin_;
  QLabel* visionLabel_;
  QImage shading_;
  QImage lineArt_;
  std::shared_ptr<FittedShading> fitted_;
  ColorVision vision_ = ColorVision::kNormal;
};

// The caption of a kind of colour vision, as its menu item and the preview's label name it.
const char* ColorVisionCaption(ColorVision vision);

}  // namespace tintfolio
