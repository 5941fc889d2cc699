#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace tintfolio {

// A widget that shows an off-screen picture copied onto it. When the platform asks for a repaint,
// paintEvent runs the paint handler, which usually composes a picture and copies it with
// CopyImage; the repaint a CopyImage asks for only shows the surface. Mouse handlers
// receive the button, the modifiers and the pointer position; Qt grabs the mouse on a press, so
// moves and the release keep arriving while the pointer is outside.
class PaintBox : public QWidget {
 public:
  using PaintHandler = std::function<void(PaintBox&)>;
  using MouseHandler =
      std::function<void(PaintBox&, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)>;

  PaintBox(QWidget* parent, int tag = 0);

  int tag() const { return tag_; }

  // What was last copied onto the box, the size of the box; unpainted pixels are black.
  const QImage& surface() const { return surface_; }

  // Copies `picture` onto the surface with its top-left corner at (x, y), clipped to the box,
  // honouring the picture's alpha channel.
  void CopyImage(const QImage& picture, int x = 0, int y = 0);

  PaintHandler onPaint;
  MouseHandler onMouseDown;
  MouseHandler onMouseMove;
  MouseHandler onMouseUp;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Dispatch(const MouseHandler& handler, QMouseEvent* event);
  void FitSurfaceToSize();

  int tag_;
  QImage surface_;
  bool inPaintHandler_ = false;
  bool surfaceCopied_ = false;   // a CopyImage asked for the pending repaint
  bool shownUnpainted_ = false;  // shown, and not painted since
};

}  // namespace tintfolio
