#pragma once

#include <QImage>
#include <QLineEdit>
#include <QPointer>

#include "editor/pictures/strip_picture.h"
#include "editor/widgets/inline_edit_field.h"
#include "editor/widgets/picture_widget.h"
#include "editor/widgets/slider_scale.h"

class QLabel;

namespace tintfolio {

// One tone parameter as a strip: a bar picture with a marker under the value, and a label that
// shows the value as text. A press, each move while the button is held and the release choose
// the value under the pointer; the strip shows what it is told, not what it chose.
//
// The strip takes the width a layout gives it, never less than 135 columns, and keeps its height
// of 24. A wider strip draws its bar across the extra columns and spreads the range over them, so
// each column is a finer step; every position and picture is drawn at the screen's pixel ratio.
//
// With the focus, the arrow keys, Page Up/Down, Home/End and the mouse wheel step the marker by
// strip columns, each step as a press at the column it lands on. Enter, or a double-click on the
// label, opens a number field over the label for typing the value in the label's unit.
class ToneSlider : public PictureWidget {
  Q_OBJECT

 public:
  // `valueLabel` is placed by the caller; the slider only writes its text.
  ToneSlider(QWidget* parent, StripRange range, LabelForm form, BarDrawing bar, QLabel* valueLabel);
  // A bar handed over as a picture is stretched to the bar's size.
  ToneSlider(QWidget* parent, StripRange range, LabelForm form, const QImage& bar,
             QLabel* valueLabel);
  // The strip of `parameter`, with the range, label form, bar and object name of its tables.
  ToneSlider(QWidget* parent, ToneParameter parameter, QLabel* valueLabel);

  float value() const { return value_; }
  void SetValue(float value);
  // The bar under the marker, for a strip whose bar depends on other values.
  void SetBar(BarDrawing bar);
  void SetBar(const QImage& bar);

  // The columns of the bar, over which the range is spread: 127 at the default width.
  int barColumns() const;

  // Opens the number field over the value label, holding the value shown.
  void OpenValueField();
  // The open number field, or null.
  QLineEdit* valueField() const { return valueField_; }

 Q_SIGNALS:
  void pressed();
  void valueChosen(float value);
  void released();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ChooseValueAt(int x);
  // One edit: the value at `x`, chosen as a press and release there would.
  void ChooseAsPressAt(int x);
  void StepColumns(int columns);
  void ApplyValueField();
  void CloseValueField();
  void Recompose() override;
  void Compose();
  // The bar and the marker drawn for the strip's present width and pixel ratio.
  const QImage& DrawnBar();
  const QImage& DrawnMarker();

  StripRange range_;
  LabelForm form_;
  BarDrawing drawBar_;
  QImage bar_;     // drawn by drawBar_ at the size it was last asked for, in 32-bit pixels
  QImage marker_;  // at the pixel ratio it was last drawn for
  QLabel* valueLabel_;
  QPointer<InlineEditField> valueField_;
  float value_ = 0;
  bool dragging_ = false;
};

}  // namespace tintfolio
