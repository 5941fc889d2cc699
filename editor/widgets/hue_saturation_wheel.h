#pragma once

#include <array>

#include "color/tones.h"
#include "editor/model/tone_colors.h"
#include "editor/pictures/wheel_markers.h"
#include "editor/widgets/picture_widget.h"

namespace tintfolio {

// The hue/saturation wheel: a backdrop with a marker for each tone. A press and each move while
// the button is held choose the point under the pointer for the surface; with Shift for the
// shadow, with Ctrl for the shade (Shift wins when both are held).
//
// With the focus, keys move the surface marker by pixels, each step one edit as a press and
// release: Left/Right and the mouse wheel along its circle (Right turns the hue up, the marker
// counter-clockwise), Up/Down along its ray (Up away from the centre, up to saturation 1), Page
// Up/Down ten pixels along its ray. A hue step keeps the saturation and a saturation step the hue
// exactly; a step that would leave the marker on its pixel goes on to the next pixel.
//
// The wheel is drawn anew for the largest square centred in the widget, never smaller than the
// default 169 x 169, at the screen's pixel ratio; the pointer and the key steps are read in the
// geometry of that square, so a larger wheel chooses more finely.
class HueSaturationWheel : public PictureWidget {
  Q_OBJECT

 public:
  explicit HueSaturationWheel(QWidget* parent);

  // Places the markers at the hues and saturations the tones were derived at, filled with their
  // colours.
  void ShowTones(const ToneColors& tones);

  // Where the wheel is drawn, in widget units: the square's side scaled from the default.
  WheelGeometry wheelGeometry() const;

 Q_SIGNALS:
  void pressed();
  // The point's hue and saturation; neither is limited to the wheel.
  void pointChosen(ToneIndex tone, float hue, float saturation);
  void released();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void ChoosePointOf(const QMouseEvent& event);
  // One edit of the surface, as a press and release would make; none when nothing would change.
  void ChooseAsPress(const WheelMarker& surface);
  void StepHue(int pixels);
  void StepSaturation(int pixels);
  const QImage& Backdrop();
  void Compose();
  void Recompose() override;

  QImage backdrop_;  // for the side last drawn, in 32-bit pixels
  std::array<WheelMarker, 3> markers_{};
  bool dragging_ = false;
};

}  // namespace tintfolio
