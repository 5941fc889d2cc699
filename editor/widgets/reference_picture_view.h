#pragma once

#include <QImage>
#include <QPointF>
#include <QWidget>
#include <optional>

namespace tintfolio {

// Where the view looks: how many screen pixels one picture pixel takes, and the picture point at
// the middle of the view. A fitted view follows the widget's size.
struct PictureViewState {
  double zoom = 1.0;
  QPointF center;
  bool fitted = true;

  friend bool operator==(const PictureViewState&, const PictureViewState&) = default;
};

// A picture shown at any zoom: fitted at first; the wheel zooms about the cursor, the middle
// button or Space with the left button pans, and +, − and 0 zoom in, out and fit. A left click
// tells which picture pixel it fell on and with which keys held; hovering tells the pixel under
// the cursor and shows it magnified beside the cursor. Painting draws only the part of the
// picture that the repainted area shows, straight from the picture, so the cost follows the
// view's size, not the picture's.
class ReferencePictureView : public QWidget {
  Q_OBJECT

 public:
  explicit ReferencePictureView(QWidget* parent);

  // Shows `picture` fitted; a null picture empties the view.
  void SetPicture(const QImage& picture);
  const QImage& picture() const { return picture_; }

  PictureViewState viewState() const { return view_; }
  // A state saved for another picture or size is kept within the zoom's bounds.
  void SetViewState(const PictureViewState& state);

  void FitToView();
  // Zooms by `factor` keeping the picture point under `anchor` (view coordinates) in place.
  void ZoomAbout(double factor, QPointF anchor);
  // Moves the picture by `offset` view pixels.
  void PanBy(QPointF offset);

  QPointF PictureToView(QPointF point) const;
  QPointF ViewToPicture(QPointF point) const;
  // The picture pixel at a view point; none outside the picture.
  std::optional<QPoint> PixelAt(QPointF point) const;

  QSize sizeHint() const override;

 Q_SIGNALS:
  void pixelClicked(QPoint pixel, Qt::KeyboardModifiers modifiers);
  // The pixel under the cursor, none when it left the picture or the view.
  void pixelHovered(std::optional<QPoint> pixel);
  void viewChanged();

 protected:
  // No tooltip over the picture, neither its own nor its holders': it would hide what it covers.
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  double FittedZoom() const;
  void ChangeView(const PictureViewState& state);
  void Hover(std::optional<QPointF> at);
  QRect LoupeRect(QPointF at) const;
  void PaintLoupe(QPainter& painter) const;

  QImage picture_;  // as read, for the pixels the view reports
  QImage shown_;    // the same in a format the painter draws without converting
  PictureViewState view_;
  std::optional<QPointF> panFrom_;  // the last point of a pan under way
  std::optional<QPointF> hover_;    // the cursor, while it is over the picture
  bool spaceHeld_ = false;
};

}  // namespace tintfolio
