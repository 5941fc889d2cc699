#pragma once

#include <QImage>

#include "editor/widgets/picture_widget.h"
#include "editor/widgets/slider_scale.h"

class QLabel;

namespace tintfolio {

// One tone parameter as a strip: a bar picture with a marker under the value, and a label that
// shows the value as text. A press, each move while the button is held and the release choose
// the value under the pointer; the strip shows what it is told, not what it chose.
class ToneSlider : public PictureWidget {
  Q_OBJECT

 public:
  // `valueLabel` is placed by the caller; the slider only writes its text.
  ToneSlider(QWidget* parent, StripRange range, LabelForm form, QImage bar, QLabel* valueLabel);

  float value() const { return value_; }
  void SetValue(float value);
  // The bar under the marker, for a strip whose bar depends on other values.
  void SetBar(const QImage& bar);

 Q_SIGNALS:
  void pressed();
  void valueChosen(float value);
  void released();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void ChooseValueAt(int x);
  void Compose();

  StripRange range_;
  LabelForm form_;
  QImage bar_;
  QLabel* valueLabel_;
  float value_ = 0;
  bool dragging_ = false;
};

}  // namespace tintfolio
