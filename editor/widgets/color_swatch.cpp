#include "editor/widgets/color_swatch.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QToolTip>

#include "color/color_text.h"
#include "editor/pictures/window_colors.h"
#include "editor/tone_clipboard.h"

namespace tintfolio {

ColorSwatch::ColorSwatch(QWidget* parent, TColor color) : QWidget(parent), color_(color) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ColorSwatch::SetColor(TColor color) {
  setToolTip(QString::fromStdString(HexColorText(color)));
  if (color == color_) return;
  color_ = color;
  update();
}

void ColorSwatch::OfferCopyAndPaste() { copyAndPaste_ = true; }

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
  menu.exec(event->globalPos());
}

}  // namespace tintfolio
