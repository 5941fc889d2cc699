#pragma once

#include <QWidget>

#include "color/color_math.h"

namespace tintfolio {

// A flat patch of one colour: a tone, or the grey of a tone's luminance. A colour set on it is
// named as "#RRGGBB" in its tooltip.
class ColorSwatch : public QWidget {
  Q_OBJECT

 public:
  ColorSwatch(QWidget* parent, TColor color);

  TColor color() const { return color_; }
  void SetColor(TColor color);

  // Gives the swatch a right-click menu that copies its colour as "#RRGGBB" and pastes a colour
  // from the clipboard (as colorPasted; the swatch keeps showing what it is told).
  void OfferCopyAndPaste();
  void CopyColor();
  void PasteColor();

 Q_SIGNALS:
  void colorPasted(TColor color);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  TColor color_;
  bool copyAndPaste_ = false;
};

}  // namespace tintfolio
