#pragma once

#include <QToolButton>

namespace tintfolio {

// A button that takes a colour from anywhere on the screen. Where the program may read the
// screen (X11), pressing it turns the pointer into a cross over the whole screen, holding pointer
// and keyboard, and the next click anywhere asks for the pixel under it; Escape cancels and other
// keys do nothing, shortcuts included. Elsewhere
// the desktop's own picker does all that, so the button asks at once.
class ScreenPickButton : public QToolButton {
  Q_OBJECT

 public:
  explicit ScreenPickButton(QWidget* parent);

  bool picking() const { return picking_; }

 Q_SIGNALS:
  // The pointer is over the pixel to take.
  void pickRequested();

 protected:
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void StartPicking();
  void StopPicking();

  bool picking_ = false;
  bool swallowRelease_ = false;  // the release of the click that took the pixel
};

}  // namespace tintfolio
