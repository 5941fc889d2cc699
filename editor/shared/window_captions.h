#pragma once

#include <QByteArray>
#include <QString>

class QAction;
class QMenu;
class QObject;
class QWidget;

namespace tintfolio {

// Gives a widget or action the name that says what it is for; tests find it by that name.
template <typename Object>
Object* Named(Object* object, const char* name) {
  object->setObjectName(QString::fromLatin1(name));
  return object;
}

// Captions in the language in effect. Each captioned widget or action keeps its source text,
// marked for translation in the window's context ("tintfolio::MainWindow", whichever panel shows
// it), so that a change of language shows it anew. Layouts give each caption the room it needs.

// Gives the widget (label, button or group box) its caption.
void SetCaption(QWidget* widget, const char* source);

template <typename Widget>
Widget* Captioned(Widget* widget, const char* source) {
  SetCaption(widget, source);
  return widget;
}

QAction* CaptionedAction(QAction* action, const char* source);
QMenu* CaptionedMenu(QMenu* menu, const char* source);

// Shows every caption of the holder's widgets and actions in the language now in effect.
void ShowCaptionsAnew(const QObject& holder);

}  // namespace tintfolio
