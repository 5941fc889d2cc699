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

#include "editor/widgets/tone_strips.h"
#include "resources/pictures.h"

namespace tintfolio {
namespace {

constexpr int kPageColumns = 10;

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

constexpr QSize kDefaultStripSize(135, 24);
constexpr int kBarRows = 6;

int PointerColumn(const QMouseEvent& event) { return event.position().toPoint().x(); }

int Pixels(int units, qreal scale) { return static_cast<int>(std::lround(units * scale)); }

BarDrawing StretchedPicture(const QImage& bar) {
  return [bar](QSize size) { return bar.scaled(size); };
}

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

ToneSlider::ToneSlider(QWidget* parent, StripRange range, LabelForm form, BarDrawing bar,
                       QLabel* valueLabel)
    : PictureWidget(parent, kDefaultStripSize),
      range_(range),
      form_(form),
      drawBar_(std::move(bar)),
      valueLabel_(valueLabel) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setFocusPolicy(Qt::StrongFocus);
  valueLabel_->installEventFilter(this);
}

ToneSlider::ToneSlider(QWidget* parent, StripRange range, LabelForm form, const QImage& bar,
                       QLabel* valueLabel)
    : ToneSlider(parent, range, form, StretchedPicture(bar), valueLabel) {}

ToneSlider::ToneSlider(QWidget* parent, ToneParameter parameter, QLabel* valueLabel)
    : ToneSlider(parent, SpecOf(parameter).range, SpecOf(parameter).form, StripBarOf(parameter),
                 valueLabel) {
  setObjectName(QString::fromLatin1(ToneStripOf(parameter).objectName));
}

int ToneSlider::barColumns() const { return BarColumnsOf(width()); }

void ToneSlider::SetValue(float value) {
  if (SameBits(value, value_) && !picture().isNull()) return;
  value_ = value;
  ComposeInTime([this] { Compose(); });
}

void ToneSlider::SetBar(BarDrawing bar) {
  drawBar_ = std::move(bar);
  const QImage before = std::exchange(bar_, {});
  if (DrawnBar() == before) return;
  Compose();
}

void ToneSlider::SetBar(const QImage& bar) { SetBar(StretchedPicture(bar)); }

const QImage& ToneSlider::DrawnBar() {
  const qreal scale = PictureScale();
  const QSize size(Pixels(barColumns(), scale), Pixels(kBarRows, scale));
  if (bar_.size() != size) bar_ = drawBar_(size).convertToFormat(QImage::Format_RGB32);
  return bar_;
}

// The marker is pixel art; a screen of more pixels a unit shows each of its pixels as a block.
const QImage& ToneSlider::DrawnMarker() {
  static const QImage marker = MarkerPicture();
  const qreal scale = PictureScale();
  const QSize size(Pixels(marker.width(), scale), Pixels(marker.height(), scale));
  if (marker_.size() != size) marker_ = marker.scaled(size);
  return marker_;
}

void ToneSlider::Recompose() { Compose(); }

void ToneSlider::Compose() {
  QImage strip = StripPicture(PictureSize(), DrawnBar(), DrawnMarker(),
                              MarkerColumn(range_, value_, barColumns()), PictureScale());
  strip.setDevicePixelRatio(PictureScale());
  ShowPicture(strip);
  valueLabel_->setText(QString::fromStdString(StripLabelText(form_, value_)));
}

// Column 0 and the columns left of it choose nothing; the strip only shows itself again.
void ToneSlider::ChooseValueAt(int x) {
  if (x > 0) Q_EMIT valueChosen(ValueFromPointer(range_, x, barColumns()));
}

void ToneSlider::ChooseAsPressAt(int x) {
  Q_EMIT pressed();
  ChooseValueAt(x);
  Q_EMIT released();
}

void ToneSlider::StepColumns(int columns) {
  ChooseAsPressAt(SteppedColumn(range_, value_, columns, barColumns()));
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
      return ChooseAsPressAt(LastValueColumn(barColumns()));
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
