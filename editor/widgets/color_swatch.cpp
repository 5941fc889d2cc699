#include "editor/widgets/color_swatch.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QToolTip>

#include "color/color_text.h"
#include "color/lightness.h"
#include "editor/pictures/window_colors.h"
#include "editor/shared/tone_clipboard.h"

namespace tintfolio {

ColorSwatch::ColorSwatch(QWidget* parent, TColor color) : QWidget(parent), color_(color) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ColorSwatch::SetColor(TColor color) {
  if (color == color_ && !toolTip().isEmpty()) return;
  color_ = color;
  ShowTip();
  update();
}

void ColorSwatch::TellLightness() {
  tellsLightness_ = true;
  ShowTip();
}

void ColorSwatch::ShowTip() {
  QString tip = QString::fromStdString(HexColorText(color_));
  if (tellsLightness_) {
    const auto percent = [this](LightnessModel model) {
      return QString::number(100 * Lightness(model, color_), 'f', 1);
    };
    tip += QLatin1Char('\n') + tr("L* %1, Lr (OKLab) %2, 輝度 %3")
                                   .arg(percent(LightnessModel::kCieLab),
                                        percent(LightnessModel::kOkLab),
                                        percent(LightnessModel::kClassic));
  }
  setToolTip(tip);
}

void ColorSwatch::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange && !toolTip().isEmpty()) ShowTip();
  QWidget::changeEvent(event);
}

void ColorSwatch::OfferCopyAndPaste() { copyAndPaste_ = true; }

void ColorSwatch::OfferKritaColor() { kritaColor_ = true; }

void ColorSwatch::CopyColor() {
  QGuiApplication::clipboard()->setText(QString::fromStdString(HexColorText(color_)));
}

// Text that is no colour changes nothing; a note by the swatch says why.
void ColorSwatch::PasteColor() {
  const std::optional<TColor> color = ClipboardColor();
  if (!color) {
    QToolTip::showText(mapToGlobal(rect().bottomLeft()), NoColorOnClipboardNote(), this);
    return;
  }
  Q_EMIT colorPasted(*color);
}

void ColorSwatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ToQColor(color_));
}

void ColorSwatch::contextMenuEvent(QContextMenuEvent* event) {
  if (!copyAndPaste_) return QWidget::contextMenuEvent(event);
  QMenu menu(this);
  menu.addAction(tr("コピー"), this, &ColorSwatch::CopyColor);
  menu.addAction(tr("貼り付け"), this, &ColorSwatch::PasteColor);
  if (kritaColor_) {
    menu.addSeparator();
    menu.addAction(tr("Krita の色を取る"), this, &ColorSwatch::kritaColorAsked);
    menu.addAction(tr("Krita で使う"), this, &ColorSwatch::useInKritaAsked);
  }
  menu.exec(event->globalPos());
}

}  // namespace tintfolio
