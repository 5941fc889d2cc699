#include "editor/widgets/tone_slider.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

#include "editor/pictures/strip_picture.h"
#include "editor/widgets/tone_strips.h"
#include "resources/pictures.h"

namespace tintfolio {
namespace {

constexpr int kPageColumns = 10;

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

int PointerColumn(const QMouseEvent& event) { return event.position().toPoint().x(); }

// The number typed, with or without the sign and percent sign the label shows.
std::optional<double> ParseTypedNumber(QString text) {
  text = text.trimmed();
  if (text.endsWith(QLatin1Char('%'))) text.chop(1);
  bool ok = false;
  const double number = QLocale::c().toDouble(text.trimmed(), &ok);
  if (!ok || !std::isfinite(number)) return std::nullopt;
  return number;
}

QString NumberText(double number) { return QString::number(number, 'f', 2); }

}  // namespace

ToneSlider::ToneSlider(QWidget* parent, StripRange range, LabelForm form, QImage bar,
                       QLabel* valueLabel)
    : PictureWidget(parent),
      range_(range),
      form_(form),
      bar_(std::move(bar)),
      valueLabel_(valueLabel) {
  setFocusPolicy(Qt::StrongFocus);
  valueLabel_->installEventFilter(this);
}

ToneSlider::ToneSlider(QWidget* parent, ToneParameter parameter, QLabel* valueLabel)
    : ToneSlider(parent, SpecOf(parameter).range, SpecOf(parameter).form, StripBarOf(parameter),
                 valueLabel) {
  setObjectName(QString::fromLatin1(ToneStripOf(parameter).objectName));
}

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

void ToneSlider::ChooseAsPressAt(int x) {
  Q_EMIT pressed();
  ChooseValueAt(x);
  Q_EMIT released();
}

void ToneSlider::StepColumns(int columns) {
  ChooseAsPressAt(SteppedColumn(range_, value_, columns));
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

void ToneSlider::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
      return StepColumns(1);
    case Qt::Key_Left:
    case Qt::Key_Down:
      return StepColumns(-1);
    case Qt::Key_PageUp:
      return StepColumns(kPageColumns);
    case Qt::Key_PageDown:
      return StepColumns(-kPageColumns);
    case Qt::Key_Home:
      return ChooseAsPressAt(kStripFirstValueColumn);
    case Qt::Key_End:
      return ChooseAsPressAt(kStripLastValueColumn);
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return OpenValueField();
    default:
      PictureWidget::keyPressEvent(event);
  }
}

// A wheel turned away from the user moves the marker right; each notch is one step.
void ToneSlider::wheelEvent(QWheelEvent* event) {
  const int steps = TakeWheelNotches(*event);
  for (int i = 0; i < std::abs(steps); ++i) StepColumns(steps > 0 ? 1 : -1);
  event->accept();
}

bool ToneSlider::eventFilter(QObject* watched, QEvent* event) {
  if (watched == valueLabel_ && event->type() == QEvent::MouseButtonDblClick) {
    OpenValueField();
    return true;
  }
  return PictureWidget::eventFilter(watched, event);
}

void ToneSlider::OpenValueField() {
  if (valueField_ != nullptr) return;
  valueField_ = new InlineEditField(
      valueLabel_->parentWidget(), this, objectName() + QStringLiteral("ValueField"),
      valueLabel_->geometry(), NumberText(LabelNumber(form_, value_)));
  valueField_->setFont(valueLabel_->font());
  connect(valueField_, &InlineEditField::applyRequested, this, &ToneSlider::ApplyValueField);
  connect(valueField_, &InlineEditField::cancelled, this, &ToneSlider::CloseValueField);
}

// A number outside the strip's range is refused with a note, and the field stays open for a
// better one.
void ToneSlider::ApplyValueField() {
  const std::optional<double> number = ParseTypedNumber(valueField_->text());
  const auto [low, high] = LabelRange(range_, form_);
  if (!number || *number < low || *number > high) {
    const QString note =
        tr("%1 から %2 までの数を入力してください。").arg(NumberText(low), NumberText(high));
    valueField_->ShowNote(note);
    return;
  }
  const float value = ValueFromLabelNumber(form_, *number);
  CloseValueField();
  Q_EMIT pressed();
  Q_EMIT valueChosen(value);
  Q_EMIT released();
}

void ToneSlider::CloseValueField() {
  if (valueField_ == nullptr) return;
  std::exchange(valueField_, nullptr)->Close();
}

}  // namespace tintfolio
