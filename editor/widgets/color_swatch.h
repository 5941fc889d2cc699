#pragma once

#include <QWidget>

#include "color/color_math.h"

namespace tintfolio {

// A flat patch of one colour: a tone, or the grey of a tone's luminance. A colour set on it is
// named as "#RRGGBB" in its tooltip, and for a tone also how light it is.
class ColorSwatch : public QWidget {
  Q_OBJECT

 public:
  ColorSwatch(QWidget* parent, TColor color);

  TColor color() const { return color_; }
  void SetColor(TColor color);
  // Adds to the tooltip the colour's L*, OKLab Lr and luma, in percent.
  void TellLightness();

  // Gives the swatch a right-click menu that copies its colour as "#RRGGBB" and pastes a colour
  // from the clipboard (as colorPasted; the swatch keeps showing what it is told).
  void OfferCopyAndPaste();
  void CopyColor();
  void PasteColor();
  // Adds to that menu "Take Krita's Color" and "Use in Krita", which the swatch only asks for.
  void OfferKritaColor();

 Q_SIGNALS:
  void colorPasted(TColor color);
  void kritaColorAsked();
  void useInKritaAsked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  // A change of language words the tooltip anew.
  void changeEvent(QEvent* event) override;

 private:
  void ShowTip();

  TColor color_;
  bool copyAndPaste_ = false;
  bool kritaColor_ = false;
  bool tellsLightness_ = false;
};

}  // namespace tintfolio
