#include "editor/shared/window_captions.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QVariant>

namespace tintfolio {
namespace {

constexpr const char* kSourceText = "sourceText";

QString Translated(const QByteArray& source) {
  return QCoreApplication::translate("tintfolio::MainWindow", source.constData());
}

// Shows the caption's text in the current language.
void ShowCaption(QWidget* widget) {
  const QString text = Translated(widget->property(kSourceText).toByteArray());
  if (auto* box = qobject_cast<QGroupBox*>(widget)) return box->setTitle(text);
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->setText(text);
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(text);
}

}  // namespace

void SetCaption(QWidget* widget, const char* source) {
  widget->setProperty(kSourceText, QByteArray(source));
  ShowCaption(widget);
}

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
