#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

namespace tintfolio {

// The character picture, fitted into the view or at its own size (in a scroll area), with the
// outline of the selected part drawn over it. A click on the picture is reported as the pixel of
// the picture it hit.
class CharacterView : public QWidget {
  Q_OBJECT

 public:
  explicit CharacterView(QWidget* parent);

  // The picture shown, composed into by its owner; call update() after a change of its pixels.
  QImage& picture() { return picture_; }
  const QImage& picture() const { return picture_; }
  void ShowPicture();
  // The outline over the picture: a picture of its size, transparent but where the outline is;
  // null for none.
  void SetOutline(QImage outline);
  // Fitted into the view (true) or at 100 % (false).
  void SetFitted(bool fitted);
  bool fitted() const { return fitted_; }

  QSize sizeHint() const override;

 signals:
  void pixelClicked(QPoint pixel);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QRect PictureRect() const;

  QImage picture_;
  QImage outline_;
  bool fitted_ = true;
};

}  // namespace tintfolio
