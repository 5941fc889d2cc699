#include "editor/window_captions.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QVariant>
#include <algorithm>

namespace tintfolio {
namespace {

constexpr const char* kSourceText = "sourceText";
constexpr const char* kFitWidth = "fitWidth";      // the width a caption shrinks its font to fit
constexpr const char* kLeastWidth = "leastWidth";  // the width a caption keeps however short
constexpr int kSmallestPixelSize = 8;

QString Translated(const QByteArray& source) {
  return QCoreApplication::translate("tintfolio::MainWindow", source.constData());
}

// The style sheet hands the window's font down only when the window is shown; until then a
// caption's font is the one of the nearest holder that has its own, in the caption's weight.
QFont ShownFont(const QWidget& widget) {
  const QWidget* holder = widget.parentWidget();
  while (!holder->testAttribute(Qt::WA_SetFont)) holder = holder->parentWidget();
  QFont font = holder->font();
  font.setBold(widget.font().bold());
  return font;
}

void FitToWidth(QWidget* widget, int width) {
  QFont font = ShownFont(*widget);
  widget->setFont(font);
  while (widget->sizeHint().width() > width && font.pixelSize() > kSmallestPixelSize) {
    font.setPixelSize(font.pixelSize() - 1);
    widget->setFont(font);
  }
  widget->resize(std::min(widget->sizeHint().width(), width), widget->height());
}

// Shows the caption's text in the current language and sizes the widget to it.
void ShowCaption(QWidget* widget) {
  const QString text = Translated(widget->property(kSourceText).toByteArray());
  if (auto* box = qobject_cast<QGroupBox*>(widget)) return box->setTitle(text);
  const QVariant fitWidth = widget->property(kFitWidth);
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(text);
    // A label is as high as its text in the full-sized font, whatever font fitting leaves it.
    if (fitWidth.isValid()) label->setFont(ShownFont(*label));
    label->adjustSize();
  }
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(text);
  if (!fitWidth.isValid()) return;
  FitToWidth(widget, fitWidth.toInt());
  const int leastWidth = widget->property(kLeastWidth).toInt();
  widget->resize(std::max(leastWidth, widget->width()), widget->height());
}

}  // namespace

void SetCaption(QWidget* widget, const char* source, std::optional<int> fitWidth) {
  widget->setProperty(kSourceText, QByteArray(source));
  if (fitWidth) widget->setProperty(kFitWidth, *fitWidth);
  ShowCaption(widget);
}

void KeepLeastWidth(QWidget* widget, int width) { widget->setProperty(kLeastWidth, width); }

QAction* CaptionedAction(QAction* action, const char* source) {
  action->setProperty(kSourceText, QByteArray(source));
  action->setText(Translated(source));
  return action;
}

QMenu* CaptionedMenu(QMenu* menu, const char* source) {
  CaptionedAction(menu->menuAction(), source);
  return menu;
}

void ShowCaptionsAnew(const QObject& holder) {
  for (QWidget* widget : holder.findChildren<QWidget*>()) {
    if (widget->property(kSourceText).isValid()) ShowCaption(widget);
  }
  for (QAction* action : holder.findChildren<QAction*>()) {
    const QVariant source = action->property(kSourceText);
    if (source.isValid()) action->setText(Translated(source.toByteArray()));
  }
}

}  // namespace tintfolio
