#pragma once

#include <QWidget>

#include "colour/colour_math.h"

namespace tintfolio {

// A flat panel filled with one colour that can be set and read back.
class ColourPanel : public QWidget {
 public:
  ColourPanel(QWidget* parent, TColor colour);

  TColor color() const { return colour_; }
  void SetColor(TColor colour);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TColor colour_;
};

QColor ToQColor(TColor colour);

}  // namespace tintfolio
