#pragma once

#include "color/color_math.h"
#include "editor/widgets/picture_widget.h"

namespace tintfolio {

// One tone's wheel marker on its own, for the wheel's legend: the marker's ring around the
// panel's colour, drawn by the wheel's own code for the screen's pixels.
class WheelMarkerSample : public PictureWidget {
  Q_OBJECT

 public:
  WheelMarkerSample(QWidget* parent, TColor ring);

 protected:
  void Recompose() override;

 private:
  TColor ring_;
};

}  // namespace tintfolio
