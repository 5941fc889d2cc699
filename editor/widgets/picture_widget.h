#pragma once

#include <QImage>
#include <QWheelEvent>
#include <QWidget>
#include <functional>

namespace tintfolio {

class RepaintPacer;

// A widget that shows a picture composed off screen. Subclasses compose when their state
// changes and hand the result over; painting only copies it, with a focus frame over it while the
// widget has the keyboard focus. The picture is kept in the window's own 32-bit pixels, which
// Qt copies to the screen without converting or blending them.
//
// The picture has as many pixels as the screen gives the widget: its size times the screen's
// device pixel ratio. Subclasses that draw for the screen compose at PictureSize() and mark the
// result with PictureScale() as its device pixel ratio; a picture without that mark is taken at
// one pixel per widget unit and enlarged pixel for pixel.
class PictureWidget : public QWidget {
  Q_OBJECT

 public:
  // `defaultSize` is the size the widget asks a layout for and will not be made smaller than;
  // an empty one leaves that to QWidget.
  explicit PictureWidget(QWidget* parent, QSize defaultSize = {});

  // What the widget shows, PictureSize() pixels at PictureScale() pixels a unit; black until the
  // first picture arrives.
  const QImage& picture() const { return picture_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // While `pacer` is on, what the widget is told composes only just before the window repaints.
  void PaceWith(RepaintPacer& pacer) { pacer_ = &pacer; }

 protected:
  // The screen's device pixels a widget unit spans, and the widget's size in them.
  qreal PictureScale() const;
  QSize PictureSize() const;
  // The largest square centred in the widget, in widget units, for widgets whose drawing stays
  // square however the layout shapes them.
  QRect CentredSquare() const;

  // Shows `picture` from the next paint on. A picture equal to the one shown asks for no repaint.
  void ShowPicture(const QImage& picture);
  // Shows `picture` with its top-left corner at `at` (in widget units) and `around` wherever it
  // leaves the widget uncovered or is transparent. A picture in the place of the one before,
  // with the same around it, repaints only its own rectangle.
  void ShowPicture(const QImage& picture, QPoint at, const QColor& around);

  // Runs `compose` now, or while a pacer holds the window's repaints, just before the next one.
  void ComposeInTime(std::function<void()> compose);

  // Composes anew for a new size or device pixel ratio. By default the picture shown so far
  // stays as it was, cut off or padded with black.
  virtual void Recompose();

  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

  // The whole notches of mouse-wheel turn this event completes, away from the user positive; a
  // part of a notch (from a fine-grained wheel or touchpad) waits for the rest.
  int TakeWheelNotches(const QWheelEvent& event);

 private:
  // Where the last picture handed over lies in picture_, in device pixels, and what is round it.
  struct Placement {
    QRect rect;
    QColor around;
    bool operator==(const Placement&) const = default;
  };

  QImage ScreenPixels(const QImage& picture, const QColor& around) const;
  bool IsPlacedAt(const Placement& placement) const;
  // The part of the widget the last picture covers, in widget units; all of it before any.
  QRect PlacedArea() const;
  void ShowAnew(const QImage& pixels, const Placement& placement);
  void ShowInPlace(const QImage& pixels, const Placement& placement);

  QSize defaultSize_;
  int wheelEighths_ = 0;  // turn not yet a whole notch, in eighths of a degree
  QImage picture_;
  Placement placement_;
  RepaintPacer* pacer_ = nullptr;
};

}  // namespace tintfolio
