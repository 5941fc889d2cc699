#pragma once

#include <QDockWidget>
#include <QImage>
#include <QString>
#include <optional>

#include "color/color_math.h"
#include "editor/shared/pick_target.h"
#include "picture/pixel_pick.h"

class QComboBox;
class QLabel;
class QToolButton;

namespace tintfolio {

class ColorSwatch;
class ReferencePictureView;
class ToneEditor;

// The reference picture beside the editor, in a dock that can also float as a window of its
// own: the picture at any zoom, a button that fits it, the choice of how many pixels a pick
// takes, and the colour under the cursor as "#RRGGBB". A click asks for the colour under it,
// laid over the preview background where the picture is transparent: Click for the surface,
// Shift+Click the shadow, Ctrl+Click the shade and Alt+Click the preview background.
class ReferencePanel : public QDockWidget {
  Q_OBJECT

 public:
  ReferencePanel(const ToneEditor& editor, QWidget* parent);

  // Shows the picture read from `path`, fitted.
  void ShowPicture(const QImage& picture, const QString& path);
  void Clear();

  bool hasPicture() const;
  const QImage& picture() const;
  const QString& path() const { return path_; }
  ReferencePictureView& view() const { return *view_; }
  PickArea pickArea() const;
  void SetPickArea(PickArea area);

  // The texts that follow the language: the title, the sampling choices and the tips.
  void ShowTips();

 Q_SIGNALS:
  void colorPicked(PickTarget target, TColor color);
  // A picture was shown or the panel emptied.
  void pictureChanged();

 private:
  std::optional<TColor> ColorAt(std::optional<QPoint> pixel) const;
  void ShowHoveredColor(std::optional<QPoint> pixel);
  void Pick(QPoint pixel, Qt::KeyboardModifiers modifiers);

  const ToneEditor& editor_;
  ReferencePictureView* view_;
  QToolButton* fitButton_;
  QComboBox* areaBox_;
  ColorSwatch* hoveredSwatch_;
  QLabel* hoveredLabel_;
  QString path_;
  std::optional<QPoint> hovered_;  // the pixel under the cursor
};

}  // namespace tintfolio
