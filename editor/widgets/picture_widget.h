#pragma once

#include <QImage>
#include <QWheelEvent>
#include <QWidget>

namespace tintfolio {

// A widget that shows a picture composed off screen. Subclasses compose when their state
// changes and hand the result over; painting only copies it, with a focus frame over it while the
// widget has the keyboard focus.
class PictureWidget : public QWidget {
  Q_OBJECT

 public:
  explicit PictureWidget(QWidget* parent);

  // What the widget shows, its own size; black until the first picture arrives.
  const QImage& picture() const { return picture_; }

 protected:
  // Shows `picture` from the next paint on. A picture equal to the one shown asks for no repaint.
  void ShowPicture(const QImage& picture);

  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

  // The whole notches of mouse-wheel turn this event completes, away from the user positive; a
  // part of a notch (from a fine-grained wheel or touchpad) waits for the rest.
  int TakeWheelNotches(const QWheelEvent& event);

 private:
  int wheelEighths_ = 0;  // turn not yet a whole notch, in eighths of a degree
  QImage picture_;        // 24-bit, as composed
  QImage screen_;  // the same in the window's 32-bit pixels, which Qt copies without blending
};

}  // namespace tintfolio
