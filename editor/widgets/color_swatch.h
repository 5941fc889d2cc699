#pragma once

#include <QWidget>

#include "color/color_math.h"

namespace tintfolio {

// A flat patch of one colour: a tone, or the grey of a tone's luminance.
class ColorSwatch : public QWidget {
  Q_OBJECT

 public:
  ColorSwatch(QWidget* parent, TColor color);

  TColor color() const { return color_; }
  void SetColor(TColor color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TColor color_;
};

}  // namespace tintfolio
