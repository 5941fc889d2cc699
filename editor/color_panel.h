#pragma once

#include <QWidget>

#include "color/color_math.h"

namespace tintfolio {

// A flat panel filled with one colour that can be set and read back.
class ColorPanel : public QWidget {
 public:
  ColorPanel(QWidget* parent, TColor color);

  TColor color() const { return color_; }
  void SetColor(TColor color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TColor color_;
};

QColor ToQColor(TColor color);

}  // namespace tintfolio
