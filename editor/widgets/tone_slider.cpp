#include "editor/widgets/tone_slider.h"

#include <QLabel>
#include <QMouseEvent>
#include <cstring>
#include <utility>

#include "editor/pictures/strip_picture.h"
#include "resources/pictures.h"

namespace tintfolio {
namespace {

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

int PointerColumn(const QMouseEvent& event) { return event.position().toPoint().x(); }

}  // namespace

ToneSlider::ToneSlider(QWidget* parent, StripRange range, LabelForm form, QImage bar,
                       QLabel* valueLabel)
    : PictureWidget(parent),
      range_(range),
      form_(form),
      bar_(std::move(bar)),
      valueLabel_(valueLabel) {}

void ToneSlider::SetValue(float value) {
  if (SameBits(value, value_) && !picture().isNull()) return;
  value_ = value;
  Compose();
}

void ToneSlider::SetBar(const QImage& bar) {
  if (bar == bar_) return;
  bar_ = bar;
  Compose();
}

void ToneSlider::Compose() {
  static const QImage marker = MarkerPicture();
  ShowPicture(StripPicture(size(), bar_, marker, MarkerColumn(range_, value_)));
  valueLabel_->setText(QString::fromStdString(StripLabelText(form_, value_)));
}

// Column 0 and the columns left of it choose nothing; the strip only shows itself again.
void ToneSlider::ChooseValueAt(int x) {
  if (x > 0) Q_EMIT valueChosen(ValueFromPointer(range_, x));
}

void ToneSlider::mousePressEvent(QMouseEvent* event) {
  dragging_ = true;
  Q_EMIT pressed();
  ChooseValueAt(PointerColumn(*event));
}

void ToneSlider::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_) ChooseValueAt(PointerColumn(*event));
}

void ToneSlider::mouseReleaseEvent(QMouseEvent* event) {
  if (!dragging_) return;
  dragging_ = false;
  ChooseValueAt(PointerColumn(*event));
  Q_EMIT released();
}

}  // namespace tintfolio
